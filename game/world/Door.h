// Door: opens when its linked switches fire.
#pragma once

// The id the next door takes; reset after every level load.
extern int DoorIdCounter;
