#pragma once

#include "settings/ProjectorLook.h"
#include "setups/SetupGroups.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The projector look as the setups window and the font window hold it while
// it is edited: what each control shows (swatches, check boxes, number
// boxes, the monitor list, the font samples) and the working values no
// single control carries. The windows show this record; the rules change it.
struct ProjectorLookRecord {
    // The colour swatches, top to bottom as the window shows them.
    enum Swatch {
        SongTextFore,
        ShadeColor,
        OutlineColor,
        BackColor,
        GradientColor,
        SongNameFore,
        SongNameBack,
        AuthorFore,
        AuthorBack,
        CopyrightFore,
        CopyrightBack,
        TitleAuthorFrameColor,
        FrameColor,
        SwatchCount
    };
    std::array<qint32, SwatchCount> Swatches{};

    // The ticks of each option group's boxes, in the group's screen order.
    std::array<std::vector<bool>, SetupGroupCount> Ticks;

    bool UseImage = false;
    bool Frame = false;
    bool Transparant = false;
    bool TransparantCopyright = false;

    QString MinLines;
    QString MaxLines;
    // The monitor list: its entries and the selected one (-1: none). It
    // starts, as designed, with the single entry "1" and nothing selected.
    QStringList MonitorEntries{QStringLiteral("1")};
    int MonitorIndex = -1;
    // The picture's file name beside the "Background image >" button.
    QString Label3;

    // The font window: the four sample fonts (song text, title, author,
    // copyright), their underline boxes and the three size offsets.
    struct SampleFont {
        QString Name = QStringLiteral("Arial");
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        bool operator==(const SampleFont&) const = default;
    };
    enum FontRow { SongTextFont, TitleFont, AuthorFont, CopyrightFont, FontRowCount };
    std::array<SampleFont, FontRowCount> Fonts;
    std::array<bool, FontRowCount> UnderlineTicked{};
    // Indexed by FontRow; the song text has none (its size is ProjectorFontSize).
    std::array<int, FontRowCount> SizeOffsets{};

    // Working values.
    QString EditGradientType;
    QString EditBackground;
    QString EditBackgroundImageFileName;
    QString EditDoubleSpace;
    QString EditHorizCentering;
    QString EditVerticalCentered;
    QString EditShadowPart;
    QString EditOutlinePart;
    QString EditShade;
    bool EditUseFrame = false;
    bool EditTopDown = false;
    qint32 EditShadeColor = 0;
    qint32 EditOutlineColor = 0;
    qint32 EditFrameColor = 0;
    QString EditIconFileName;
    qint32 EditIconIndex = 0;
    qint32 ProjectorFontSize = 0;

    ProjectorLookRecord();

    bool Ticked(SetupGroup group, int box) const { return Ticks[int(group)][box]; }
    void SetTick(SetupGroup group, int box, bool ticked) { Ticks[int(group)][box] = ticked; }
    void ClearGroup(SetupGroup group);
    // Clears the group and ticks the box of the word; no box for another word.
    void TickWord(SetupGroup group, const QString& word);
    // The boxes ticked, in screen order.
    std::vector<int> TickedBoxes(SetupGroup group) const;
    // The word of the first box ticked in the order given (box indices);
    // empty when none of them is.
    QString FirstTickedWord(SetupGroup group, const std::vector<int>& order) const;

    // The selected monitor entry's text; "" when nothing is selected.
    QString MonitorText() const;

    // What the enabled states follow.
    bool PictureButtonEnabled() const { return UseImage; }
    bool FrameColorLabelEnabled() const { return Frame; }
    // The title and author back colour captions and the frame style boxes.
    bool TitleAuthorBackEnabled() const { return !Transparant; }
    bool CopyrightBackEnabled() const { return !TransparantCopyright; }
    bool ShadeColorLabelEnabled() const;
    bool OutlineColorLabelEnabled() const;

    // The swatches, and the three information lines' fonts, offsets and
    // underline boxes, from a look.
    void TakeColors(const ProjectorLook& look);
    void TakeInformationFonts(const ProjectorLook& look);
    // A look read from a setup file, as the controls and working values show
    // it; noPicture: the file named no background picture.
    void TakeFileLook(const ProjectorLook& look, bool noPicture);
    // Writes what the controls and working values hold over a look (all but
    // the title and author frame style, which the engine holds).
    void EditedLook(ProjectorLook& look) const;
    // The title and author frame style a look read from a file gives: a word
    // no box stands for is "None".
    static TitleFrameWord FileFrameStyle(const ProjectorLook& look);

    // The titles of the colour and font dialogs each control opens.
    static const char* ColorTitle(Swatch swatch);
    static const char* FontTitle(FontRow row);

    bool operator==(const ProjectorLookRecord&) const = default;
};
