#include "render/Font.h"

// The font reader is not built yet: a font carries its name and no page.
void Font::Load(const std::string& path, const std::string&) { mName = path; }
