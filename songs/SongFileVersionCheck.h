#pragma once

#include <QString>

// The version check of the queue windows before they take a queue's song
// file: a file of no known version is refused with "Bad song file!", a
// version 1.0 file with "Old version song file!", which offers to start the
// convert program on it. The file and its category file lose their
// read-only marks first. True when the file can be used.
bool AcceptSongFileVersion(const QString& path);
