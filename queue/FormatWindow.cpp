#include "queue/FormatWindow.h"

#include "core/Dialogs.h"
#include "core/MacroPlayState.h"
#include "core/PathsAndLines.h"
#include "platform/DbError.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "queue/FormatView.h"
#include "queue/FormattedSongOutput.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"

#include <algorithm>
#include <cmath>

namespace {
using L = SongFileLayout;

// The parts with text: verses, then choruses, then bridges.
QStringList PartsWithText(const SongRecord& song) {
    QStringList labels;
    for (const PrintFormat::Component& c : PrintFormat::Default(song))
        labels << c.label;
    return labels;
}
} // namespace

int FormatWindow::Spacing() {
    return std::clamp<int>(clsOptions::Instance().Misc.FormattedSpacing, 1, 3);
}

bool FormatWindow::Setup(const QString& songFile, qint32 recordId, bool print,
                         bool fromSongEditor) {
    FromSongEditor = fromSongEditor;
    ForPrint = print;
    m_view.SetPreview(QString());
    m_view.SetComponentPreview(QString());
    if (!Song.Open(songFile, recordId)) {
        Services::prompter().MsgBox(
            QStringLiteral("The song to format (record %1) is neither in the song file ")
                    .arg(recordId) +
                FileNameOfPath(songFile) + QStringLiteral(" nor in the song editor's copy."),
            vbExclamation, QStringLiteral("Song not found!"));
        return false;
    }
    const QString title = Song.Song().Text(L::Title);
    m_view.SetCaption((print ? QStringLiteral("Print format for: ")
                             : QStringLiteral("Copy format options for: ")) +
                      title);
    m_view.SetupAction(print);
    m_view.ShowPrintSettings();
    Rows = FormatRows();
    Rows.DisableRowButtons();
    m_view.ShowComponentList(PartsWithText(Song.Song()));
    LoadDefault();
    return true;
}

void FormatWindow::ShowRowsAndButtons() {
    m_view.ShowRows(Rows);
    m_view.ShowButtons(Rows);
}

void FormatWindow::PreviewPart(const QString& label) {
    if (PrintFormat::FieldOfLabel(label) >= 0)
        m_view.SetComponentPreview(PrintFormat::ComponentText(Song.Song(), label));
}

void FormatWindow::ComponentListClicked() {
    Rows.ComponentListClicked();
    m_view.ShowButtons(Rows);
    const QStringList chosen = m_view.ChosenComponents();
    if (!chosen.isEmpty())
        PreviewPart(chosen.last());
}

void FormatWindow::RowClicked(int row) {
    if (Rows.RowCount() > 0) {
        if (Rows.RowClicked(row))
            PreviewPart(Rows.RowText(row));
        else
            m_view.SetComponentPreview(QString());
        // The list keeps its rows and its current row, so the arrow keys go
        // on from where they were.
        m_view.ShowButtons(Rows);
    }
    BuildFormatPreview();
}

void FormatWindow::RowDoubleClicked() {
    if (Rows.RowCount() > 0)
        Remove();
}

void FormatWindow::RowTicked(int row, bool ticked) {
    Rows.SetTicked(row, ticked);
    BuildFormatPreview();
}

void FormatWindow::Add() {
    Rows.Add(m_view.ChosenComponents());
    ShowRowsAndButtons();
    BuildFormatPreview();
}

void FormatWindow::Insert() {
    Rows.Insert(m_view.ChosenComponents());
    ShowRowsAndButtons();
    BuildFormatPreview();
}

void FormatWindow::Remove() {
    if (!Rows.RemoveEnabled)
        return;
    Rows.Remove();
    ShowRowsAndButtons();
    BuildFormatPreview();
}

void FormatWindow::Up() {
    Rows.Up();
    ShowRowsAndButtons();
    BuildFormatPreview();
}

void FormatWindow::Down() {
    Rows.Down();
    ShowRowsAndButtons();
    BuildFormatPreview();
}

void FormatWindow::LoadDefault() {
    Rows.Load(Song.LoadFormat());
    ShowRowsAndButtons();
    BuildFormatPreview();
}

void FormatWindow::SaveDefault() {
    try {
        Song.SaveFormat(Rows.Components, FromSongEditor);
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("saving the song's print format in ") +
                         FileNameOfPath(Song.FileName()),
                     e.Message());
    }
}

void FormatWindow::BuildFormatPreview() {
    m_view.SetPreview(PrintFormat::Render(Rows.Components, Song.Song(), Spacing()));
}

void FormatWindow::CopyOrPrint() {
    const QString body = m_view.Preview();
    if (!ForPrint) {
        FormattedSongOutput::Copy(Song, body, FromSongEditor, m_playing.IsMacroPlaying());
        return;
    }
    if (!CommonDialog1.Show(DialogParent))
        return;
    FormattedSongOutput::Print(Song, body, CommonDialog1.Copies(), FromSongEditor,
                               m_playing.IsMacroPlaying());
}

void FormatWindow::SetSpacing(int spacing) {
    clsOptions::Instance().Misc.FormattedSpacing = qint16(spacing);
    clsOptions::Instance().SaveMisc();
    BuildFormatPreview();
}

void FormatWindow::SetCentred(bool centred) {
    clsOptions::Instance().Misc.PrinterCentering = centred;
    clsOptions::Instance().SaveMisc();
    BuildFormatPreview();
}

void FormatWindow::ChoosePrinterFont(QWidget* parent) {
    MiscSettings& misc = clsOptions::Instance().Misc;
    QFont preset(misc.PrinterFontName);
    if (misc.PrinterFontSize > 0)
        preset.setPointSize(misc.PrinterFontSize);
    preset.setBold(misc.PrinterFontBold);
    preset.setItalic(misc.PrinterFontItalic);
    preset.setUnderline(misc.PrinterFontUnderline);
    const std::optional<QFont> chosen = Services::prompter().GetFont(
        parent, preset, QStringLiteral("Select printer font properties"));
    if (!chosen)
        return;
    misc.PrinterFontName = chosen->family();
    misc.PrinterFontBold = chosen->bold();
    misc.PrinterFontItalic = chosen->italic();
    misc.PrinterFontUnderline = chosen->underline();
    misc.PrinterFontSize = qint16(std::clamp<long>(std::lround(chosen->pointSizeF()), 1, 32767));
    clsOptions::Instance().SaveMisc();
    m_view.ShowPrintSettings();
}

QString FormatWindow::PlayOrderText() {
    const QString order = Song.PlayOrder(FromSongEditor);
    return order.isEmpty() ? QStringLiteral("Not defined\r\n") : order;
}
