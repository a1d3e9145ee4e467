#pragma once

#include "platform/ShownText.h"
#include <QList>

#include <QString>
#include <QStringList>

class QImage;
class QueueList;

// What the queue list editor's controller shows and reads through its window:
// the caption, the two lists, the category box, the song view, the picture
// preview, the buttons' and menus' states and the type-ahead box. The window
// implements it over its controls; tests implement it with a recording fake.
// Every call that shows something may come back at once through the window's
// own change handlers (filling the song list moves its current row), as the
// controls' signals do.
class QueueView {
public:
    // The item buttons the controller enables and disables.
    enum class Button { AddItem, Insert, RemoveItem, Up, Down, Preview };

    virtual ~QueueView() = default;

    virtual void SetCaption(const QString& caption) = 0;
    // The queue list's rows with their selection and current row.
    virtual void ShowQueue(const QueueList& queue) = 0;
    virtual void ShowSongList(const QStringList& titles) = 0;
    // The category box's entries, the first one chosen.
    virtual void ShowCategories(const QStringList& entries) = 0;
    virtual QString Category() const = 0;
    // Chooses entry index of the category box without running its click.
    virtual void SetCategoryIndex(int index) = 0;
    // The song view as the door cut it, CR LF line ends.
    virtual void SetSongView(const ShownText& shown) = 0;
    virtual void HidePicture() = 0;
    // The picture, fitted into the preview box, shown above the lists.
    virtual void ShowPicture(const QImage& image) = 0;
    // The "Other items:" frame.
    virtual void HideInsertable() = 0;
    virtual void EnableButton(Button button, bool enabled) = 0;
    // Edit, for a verse item.
    virtual void ShowEditButton(bool shown) = 0;
    // The printout, copy and e-mail entries of the queue list.
    virtual void SetQueueMenus(bool enabled) = 0;
    virtual void SetPrintQueueMenu(bool enabled) = 0;
    // The printout and copy entries of the song in the song view.
    virtual void SetSongMenus(bool enabled) = 0;
    virtual void SetSongListMenu(bool enabled) = 0;
    virtual void SetSearchMenu(bool enabled) = 0;
    // The song list's current row (-1 for none), its selected rows, and
    // choosing one row as the only selected and current one.
    virtual int SongListRow() const = 0;
    virtual QList<int> SongListSelection() const = 0;
    virtual void SelectSong(int row) = 0;
    virtual void ClearSongListSelection() = 0;
    virtual QString TypeAhead() const = 0;
    // Quietly: without the change that selects a song.
    virtual void ClearTypeAhead(bool quietly) = 0;
    // The focus after the first activation: the type-ahead box when there
    // are songs to choose from, else the queue list.
    virtual void FocusFirstControl(bool songs) = 0;
    // After an item is added: Enter there previews the new item.
    virtual void FocusQueueList() = 0;
    // Done and Cancel end here: the window saves its place and hides.
    virtual void Leave() = 0;
};
