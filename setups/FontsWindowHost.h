#pragma once

class ProjectorSetups;

// What the font window asks of the setups window that opened it: the setups
// whose record it shows and edits, the setups' help, and a word when it is
// closed (the setups window shows the record again and takes the focus).
// The setups window hands itself to the font window each time it opens it.
class FontsWindowHost {
public:
    virtual ~FontsWindowHost() = default;
    virtual ProjectorSetups& Setups() = 0;
    virtual void FontsClosed() = 0;
    virtual void ShowSetupsHelp() = 0;
};
