// MakeArt: draws every picture and animation file the game opens and writes them into a folder
// (the repository's art/ by default):
//   MakeArt [folder]
// Each subject (tools/art/*Art.cpp) registers itself and draws its own files; see ArtLib.h.
#include <iostream>
#include <string>

#include "tools/art/ArtLib.h"

int main(int argc, char** argv) {
  art::ArtWriter out(argc > 1 ? argv[1] : "art");
  for (const art::ArtSubject& subject : art::ArtSubjects()) subject.draw(out);
  return out.Ok() ? 0 : 1;
}
