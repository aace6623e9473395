# cmake -DDIST=FOLDER -DVERSION=X.Y.Z -P CheckReleaseNotes.cmake
# The newest entry of the package changelog and the newest release of the
# software-centre metadata are the project's version: a new version needs
# both written.
file(READ ${DIST}/changelog changelog)
string(REGEX MATCH "^[^\n]*" top "${changelog}")
if(NOT top MATCHES "^kel-converter \\(${VERSION}-[0-9]+\\) ")
  message(FATAL_ERROR "the changelog starts with '${top}', not version ${VERSION}")
endif()
file(READ ${DIST}/org.example.kel_converter.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]*)\"")
  message(FATAL_ERROR "the metainfo names no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, not ${VERSION}")
endif()
