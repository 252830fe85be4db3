// Switch: a trigger that sends a SwitchEvent with its id.
#pragma once

// The id the next switch takes; reset after every level load.
extern int SwitchIdCounter;
