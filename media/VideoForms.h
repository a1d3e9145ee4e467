#pragma once

// Registers the video panel and the Flash window with the program's windows
// and installs their links for the console and the queue list editor.
void RegisterVideoForms();
