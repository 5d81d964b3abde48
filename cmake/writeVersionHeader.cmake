# Writes the header that holds the project's version (what recordings of runs carry) and the
# commit the game is built from when the sources are a git checkout of their own (a source
# release has no .git and names none); --version prints both. The build runs this every time, so a new commit is named
# without configuring again; the header is rewritten only when its text changes, so nothing is
# compiled again otherwise. The commit is cut to seven characters here rather than by git, whose
# short names grow with the number of objects a repository holds: every clone of one commit
# names it alike.
#
#   cmake -DSOURCE_DIR=<sources> -DVERSION=<version> -DOUTPUT=<header> -P writeVersionHeader.cmake

set(commitNote "")
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} rev-parse --show-toplevel --verify HEAD
                  OUTPUT_VARIABLE answer RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status EQUAL 0)
    string(REPLACE "\n" ";" answer "${answer}")
    list(GET answer 0 top)
    list(GET answer 1 commit)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" sources)
    # Sources unpacked inside another checkout are not that checkout's commit.
    if(top STREQUAL sources)
      string(SUBSTRING "${commit}" 0 7 commit)
      set(commitNote " (commit ${commit})")
    endif()
  endif()
endif()

set(header "// Made by the build from the project's version and the commit.\n#define KORVANE_VERSION \"${VERSION}\"\n#define KORVANE_COMMIT_NOTE \"${commitNote}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT "${old}" STREQUAL "${header}")
  file(WRITE "${OUTPUT}" "${header}")
endif()
