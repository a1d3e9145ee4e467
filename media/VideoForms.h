#pragma once

class MacroPlayState;
class MediaConsoleLink;

// Registers the video panel and the Flash window with the program's windows,
// built to reach the console through console, and to ask playing whether it
// plays a macro.
void RegisterVideoForms(MediaConsoleLink& console, const MacroPlayState& playing);
