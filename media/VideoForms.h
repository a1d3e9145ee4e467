#pragma once

class MediaConsoleLink;

// Registers the video panel and the Flash window with the program's windows,
// built to reach the console through console.
void RegisterVideoForms(MediaConsoleLink& console);
