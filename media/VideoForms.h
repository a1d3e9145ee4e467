#pragma once

// Registers the video panel and the Flash window with the program's windows.
void RegisterVideoForms();
