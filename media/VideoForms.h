#pragma once

class MediaConsoleLink;

// Registers the video panel and the Flash window with the program's windows,
// built to reach the console through console, and installs their links for
// the console and the queue list editor.
void RegisterVideoForms(MediaConsoleLink& console);
