#pragma once
// What the checks of readers that fill the model share: the model made once
// per process, the state a refused input must leave alone, and the rule an
// accepted one must keep (saved and read back, the same document).

#include <string>
#include <string_view>
#include <vector>

namespace zel::fuzz {

void writeBytes(const std::string& path, std::string_view bytes);

// The model, allocated once per process, with the scratch folder as the
// program folder (no settings file of the machine is read or written) and
// the early-version reader installed, as the program installs it.
void prepareModel();

// Everything a refused input must leave as it was: the document image, the
// shared flags and the document's name.
std::string modelState();

// " (first difference at byte ...)" for two states or images.
std::string firstDifference(const std::string& a, const std::string& b);

// The model as a document, saved under `name` in the scratch folder and
// read back: "" when the document is taken back and gives the same image,
// else what went wrong (prefixed with `what`).
std::string savedAndReadBack(const std::string& what, const std::string& name);

// Splits an input into at most `most` parts joined by kTablePartSeparator.
std::vector<std::string_view> splitParts(std::string_view bytes, std::size_t most);

}  // namespace zel::fuzz
