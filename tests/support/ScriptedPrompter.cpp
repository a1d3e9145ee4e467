#include "tests/support/ScriptedPrompter.h"

#include "platform/Services.h"

#include <QTest>

ScriptedPrompter::ScriptedPrompter() {
    Services::SetPrompter(this);
}

ScriptedPrompter::~ScriptedPrompter() {
    Services::SetPrompter(nullptr);
    // An answer left over means a question the test expected never came: the
    // code under test took another road, which must not pass unnoticed. A test
    // that has already failed keeps its first message.
    if (m_script.empty() || QTest::currentTestFailed())
        return;
    const QString message =
        QStringLiteral("%1 scripted answer(s) left unused").arg(m_script.size());
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qFatal("%s", qPrintable(message));
}

void ScriptedPrompter::AnswerMsgBox(int result) {
    m_script.emplace_back(result);
}
void ScriptedPrompter::AnswerText(const QString& text) {
    m_script.emplace_back(text);
}
void ScriptedPrompter::AnswerFiles(const QStringList& paths) {
    m_script.emplace_back(paths);
}
void ScriptedPrompter::AnswerCancel() {
    m_script.emplace_back(Cancel{});
}
void ScriptedPrompter::AnswerColor(const QColor& c) {
    m_script.emplace_back(c);
}
void ScriptedPrompter::AnswerFont(const QFont& f) {
    m_script.emplace_back(f);
}
void ScriptedPrompter::AnswerPrint(int copies) {
    m_script.emplace_back(Copies{copies});
}

QStringList ScriptedPrompter::Titles() const {
    QStringList titles;
    for (const auto& a : m_asked)
        if (a.kind == QLatin1String("MsgBox"))
            titles << a.title;
    return titles;
}

bool ScriptedPrompter::Next(const Asked& asked, Answer* answer) {
    m_asked.push_back(asked);
    if (m_script.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted %1 \"%2\": %3")
                                    .arg(asked.kind, asked.title, asked.text)),
                     __FILE__, __LINE__);
        return false;
    }
    *answer = m_script.front();
    m_script.pop_front();
    return true;
}

int ScriptedPrompter::MsgBox(const QString& text, int style, const QString& title) {
    Answer a;
    if (!Next({QStringLiteral("MsgBox"),
               title.isEmpty() ? DefaultTitle() : title,
               text,
               style,
               {},
               nullptr},
              &a))
        return vbCancel;
    if (const int* r = std::get_if<int>(&a))
        return *r;
    if (std::holds_alternative<Cancel>(a))
        return vbCancel;
    QTest::qFail("message box answered with a non-button answer", __FILE__, __LINE__);
    return vbCancel;
}

int ScriptedPrompter::ListBox(const QString& text, const QStringList& items, int style,
                              const QString& title) {
    Asked asked;
    asked.kind = QStringLiteral("MsgBox");
    asked.title = title.isEmpty() ? DefaultTitle() : title;
    asked.text = text;
    asked.style = style;
    asked.items = items;
    Answer a;
    if (!Next(asked, &a))
        return (style & 0x7) == vbYesNo ? vbNo : vbCancel;
    if (const int* r = std::get_if<int>(&a))
        return *r;
    if (std::holds_alternative<Cancel>(a))
        return (style & 0x7) == vbYesNo ? vbNo : vbCancel;
    QTest::qFail("list box answered with a non-button answer", __FILE__, __LINE__);
    return vbCancel;
}

std::optional<QString> ScriptedPrompter::InputBox(const QString& prompt, const QString& title,
                                                  const QString&) {
    Answer a;
    if (!Next({QStringLiteral("InputBox"), title, prompt, 0, {}, nullptr}, &a))
        return std::nullopt;
    if (const QString* s = std::get_if<QString>(&a))
        return *s;
    return std::nullopt;
}

QString ScriptedPrompter::GetOpenFileName(QWidget*, const QString& caption, const QString&,
                                          const QString&) {
    Answer a;
    if (!Next({QStringLiteral("Open"), caption, {}, 0, {}, nullptr}, &a))
        return {};
    const QString* s = std::get_if<QString>(&a);
    return s ? *s : QString();
}

QString ScriptedPrompter::GetSaveFileName(QWidget*, const QString& caption, const QString&,
                                          const QString&) {
    Answer a;
    if (!Next({QStringLiteral("Save"), caption, {}, 0, {}, nullptr}, &a))
        return {};
    const QString* s = std::get_if<QString>(&a);
    return s ? *s : QString();
}

QString ScriptedPrompter::GetExistingDirectory(QWidget* owner, const QString& caption,
                                               const QString&) {
    Answer a;
    if (!Next({QStringLiteral("Folder"), caption, {}, 0, {}, owner}, &a))
        return {};
    const QString* s = std::get_if<QString>(&a);
    return s ? *s : QString();
}

std::optional<QString> ScriptedPrompter::FileDialog(const FileDialogRequest& request) {
    m_fileDialogs.push_back(request);
    if (m_inFileDialog)
        m_inFileDialog(request);
    const bool open = request.DialogMode == FileDialogRequest::Mode::Open;
    Answer a;
    if (!Next({open ? QStringLiteral("Open") : QStringLiteral("Save"),
               request.Title,
               {},
               0,
               {},
               nullptr},
              &a))
        return std::nullopt;
    if (const QString* s = std::get_if<QString>(&a))
        return *s;
    return std::nullopt;
}

std::optional<QStringList> ScriptedPrompter::FileDialogFiles(const FileDialogRequest& request) {
    m_fileDialogs.push_back(request);
    if (m_inFileDialog)
        m_inFileDialog(request);
    Answer a;
    if (!Next({QStringLiteral("Open"), request.Title, {}, 0, {}, nullptr}, &a))
        return std::nullopt;
    if (const QStringList* list = std::get_if<QStringList>(&a))
        return *list;
    if (const QString* s = std::get_if<QString>(&a))
        return QStringList{*s};
    return std::nullopt;
}

std::optional<QColor> ScriptedPrompter::GetColor(QWidget* owner, const QColor&,
                                                 const QString& caption) {
    Answer a;
    if (!Next({QStringLiteral("Color"), caption, {}, 0, {}, owner}, &a))
        return std::nullopt;
    if (const QColor* c = std::get_if<QColor>(&a))
        return *c;
    return std::nullopt;
}

std::optional<QFont> ScriptedPrompter::GetFont(QWidget*, const QFont&, const QString& caption) {
    Answer a;
    if (!Next({QStringLiteral("Font"), caption, {}, 0, {}, nullptr}, &a))
        return std::nullopt;
    if (const QFont* f = std::get_if<QFont>(&a))
        return *f;
    return std::nullopt;
}

std::optional<int> ScriptedPrompter::PrintDialog(QWidget*) {
    Answer a;
    if (!Next({QStringLiteral("Print"), {}, {}, 0, {}, nullptr}, &a))
        return std::nullopt;
    if (const Copies* c = std::get_if<Copies>(&a))
        return c->count;
    return std::nullopt;
}
