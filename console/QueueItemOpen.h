#pragma once

// Opens the queue list's selected item as a double-click on it does.
class QueueItemOpen {
public:
    virtual ~QueueItemOpen() = default;
    virtual void lstQueList_DBLClick() = 0;
};
