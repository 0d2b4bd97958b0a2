#pragma once

class CAnulexApp;

// Hands the job view the settings records the application owns (drawing
// settings, DXF items, report items), so its commands and the application's
// dialogs work on the same records. Without the job view in the build this
// does nothing.
void InstallJobViewSettings(CAnulexApp& app);
// Takes them back before the application's records go.
void RemoveJobViewSettings();
