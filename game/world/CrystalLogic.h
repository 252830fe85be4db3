// The crystals and the purity crystal's shards.
#pragma once

// The purity-crystal shards gathered so far: kept across levels, back to 0 when the main menu
// starts.
extern int ShardCount;
