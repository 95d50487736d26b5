// Folders of a test process: a fresh temporary home for the XDG folders,
// removed at exit, and the source and build trees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The temporary folder of this process (made by the test main).
const std::string& TestTempFolder();
// A fresh empty folder under it.
std::string MakeTestFolder(const std::string& name);
// Writes a file whole (parents made); false on failure.
bool WriteTestFile(const std::string& path, const std::string& contents);
std::string ReadTestFile(const std::string& path);
// Bytes as a string, as WriteTestFile takes and ReadTestFile gives them.
std::string Bytes(const std::vector<uint8_t>& data);
// Keeps HOME and the XDG folder variables and puts them back as they were
// when it goes, for a test that changes them.
class KeptUserFolderVariables {
 public:
  KeptUserFolderVariables();
  ~KeptUserFolderVariables();
  KeptUserFolderVariables(const KeptUserFolderVariables&) = delete;
  KeptUserFolderVariables& operator=(const KeptUserFolderVariables&) = delete;

 private:
  struct Kept {
    const char* name;
    bool set;
    std::string value;
  };
  std::vector<Kept> mKept;
};
// Runs a shell command; its exit status.
int RunCommand(const std::string& command);
// The id of a process that ran and has ended (a child reaped at once), as
// a killed program leaves in the names of its temporary files.
int EndedProcessId();
std::string SourceDir();
std::string BinaryDir();
