/*
 * Checks names before they go into paths, reads whole files as raw bytes, and replaces files
 * through a temporary beside the target.
 */
#include "engine/DataFiles.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

bool IsSafeDataName(const std::string& name, const char* what) {
  // The ".." test matches anywhere, so "a..b" is refused too, while "a.b" passes.
  if (!name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
      name.find("..") == std::string::npos)
    return true;
  std::cout << "Refused " << what << " name \"" << name << "\": it may not be empty or hold \"/\", \"\\\" or \"..\""
            << std::endl;
  return false;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  std::stringstream buffer;
  // An empty file sets only the buffer's fail flag, so the result is still true with empty text.
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    out << text;
    out.close();  // a full disk may only show when the last block is written
    // The fail state persists, so this one test also catches an earlier failed write.
    if (out.fail()) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
