#pragma once

class CAnulexDoc;
class QWidget;

// The job's default material and thickness, and whether each plate carries
// its own, chosen in the material selection dialog and applied to the job.
// True when the dialog ended with OK and the job's material settings changed
// or the library's number of materials changed meanwhile.
bool SelectDefaultMaterial(CAnulexDoc& job, QWidget* parent = nullptr);
