#pragma once

#include <string>
#include <vector>

// The commands of the crateswitch executable. Each returns the process's exit status:
// 0 done, 1 a check failed, 2 bad arguments or bad input (with one line on standard error).
using Arguments = std::vector<std::string>;

int RunDesktop(const Arguments& args);
int RunReplay(const Arguments& args);
int RunDrive(const Arguments& args);
int RunShare(const Arguments& args);
int RunSolve(const Arguments& args);
int RunCheckLevels(const Arguments& args);
// check-collection FILE: one line for the collection, then one a level (number, title, size,
// crates, verdict, stored solutions checked); 2 when any level is refused.
int RunCheckCollection(const Arguments& args);
int RunScoreLevel(const Arguments& args);
int RunDesign(const Arguments& args);
int RunExportArt(const Arguments& args);
