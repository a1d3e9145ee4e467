#pragma once

#include <QDialog>
#include <QFont>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The shared progress window of long operations (with a cancel flag), also
// the console's short-lived status window. One instance, loaded on demand.
class frmProgress : public QDialog {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* owner = nullptr);
    // The loaded window, or a new one.
    static frmProgress* Load(QWidget* owner = nullptr);
    void Unload();

    bool Canceled() const { return InternalCanceled; }
    void SetCanceled(bool value) { InternalCanceled = value; }
    void ShowInfo(const QString& text);
    // The Cancel button shows after every load; a caller whose work cannot
    // stop half way hides it.
    void SetCancelVisible(bool visible);
    // As the console's status window: captioned "Status:", without the
    // Cancel button and the bar, shown modeless with text (one line a
    // line) without taking the focus, and closed by its timer after ms
    // milliseconds.
    void ShowStatus(const QString& text, int ms);
    void InitProgressBar(int minimum, int maximum);
    // Moves the bar (a value above the maximum leaves it) and lets the
    // window take its own input, so a click on Cancel is seen between two
    // steps; the other windows' keys and clicks wait for the step.
    void Update(int value);
    QString Info() const { return m_info; }
    // The font the information text is drawn in.
    QFont InfoFont() const { return m_infoFont; }

public slots:
    void Timer1_Timer();
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool InternalCanceled = false;

    QPushButton* Command1;
    QProgressBar* proProgress;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QTimer* Timer1;

    QString m_info;
    QFont m_infoFont;
};
