#pragma once

class CAnulexDoc;
class QWidget;

// The job's default material and thickness, and whether each plate carries
// its own, chosen in the material selection dialog and applied to the job.
// 1 when the dialog ended with OK and the job's material settings changed or
// the library's number of materials changed meanwhile; otherwise 0.
int SelectDefaultMaterial(CAnulexDoc& job, QWidget* parent = nullptr);
