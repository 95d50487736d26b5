// velorin-pack: builds the game's resource pack.
//   velorin-pack --source <media dir> --output <zip> --password-file <file>
#include <cstdio>
#include <cstring>
#include <string>

#include "PackBuilder.h"

namespace {

// Exit status 2 marks a bad command line; a failed build returns 1.
int Usage() {
  std::fprintf(stderr,
               "usage: velorin-pack --source <media dir> --output <zip> --password-file <file>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source, output, passwordFile;
  for (int i = 1; i < argc; ++i) {
    std::string* target = nullptr;
    if (std::strcmp(argv[i], "--source") == 0) {
      target = &source;
    } else if (std::strcmp(argv[i], "--output") == 0) {
      target = &output;
    } else if (std::strcmp(argv[i], "--password-file") == 0) {
      target = &passwordFile;
    } else {
      std::fprintf(stderr, "velorin-pack: unknown option %s\n", argv[i]);
      return Usage();
    }
    // Without this check, an option in last place would assign the null argv[argc] to a string.
    // The next argument is taken as the value even if it looks like an option, and a repeated
    // option keeps its last value.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "velorin-pack: %s needs a value\n", argv[i]);
      return Usage();
    }
    *target = argv[++i];
  }
  // An option given an empty value counts as missing.
  if (source.empty() || output.empty() || passwordFile.empty()) return Usage();

  std::string password, error;
  // The || stops at the first failure, so BuildPack never runs without a password that was read
  // successfully.
  if (!ReadPackPassword(passwordFile, password, error) ||
      !BuildPack(source, output, password, error)) {
    std::fprintf(stderr, "velorin-pack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
