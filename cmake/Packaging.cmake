# The Debian packages (cpack -G DEB in a Release build folder), one per install
# component and both of the project's version:
#   kelconv        component cli: the command line, which needs no Qt
#   kel-converter  component window: the window, which depends on kelconv of
#                  the same version
# Each package's library dependencies are found by dpkg-shlibdeps from its own
# programs, so a library a program starts to link comes with it.
set(CPACK_PACKAGE_NAME kel-converter)
set(CPACK_PACKAGE_VENDOR "The Kel chart converter authors")
set(CPACK_PACKAGE_CONTACT "The Kel chart converter authors <authors@kel-converter.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(KEL_WINDOW)
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()
set(CPACK_COMPONENT_WINDOW_DEPENDS cli)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# The Debian revision (the packaging's own changes of one version) is the
# one of the changelog's newest entry, which a test keeps at this version.
file(READ ${CMAKE_SOURCE_DIR}/dist/changelog changelog)
if(NOT changelog MATCHES "^kel-converter \\([^)]*-([0-9]+)\\)")
  message(FATAL_ERROR "dist/changelog does not start with an entry 'kel-converter (VERSION-N)'")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE kel-converter)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_CLI_PACKAGE_NAME kelconv)
set(CPACK_COMPONENT_CLI_DESCRIPTION "convert chart files (*.kel) to their text form
kelconv converts KelChart chart files, in their binary or their text form,
to their readable text form and exports the values of their series as XML,
delimited text, HTML, JSON or spreadsheet documents. It converts files and
folders in batches on every processor, and converts a single chart between
its binary and its text form through pipes.
.
This package holds the command line only; the window is in the package
kel-converter.")

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME kel-converter)
set(CPACK_COMPONENT_WINDOW_DESCRIPTION "window that converts chart files (*.kel) to their text form
The Kel to text format converter converts a KelChart chart file, or every
chart file of a folder, to its readable text form and exports the values of
its series as XML. File managers offer it for chart files.
.
The command line, kelconv, comes in a package of its own.")

# A program installed stripped (cpack, cmake --install --strip) also loses
# the compilers' identification (.comment), as Debian's own strip does.
function(kel_strip_identification target component)
  set(program "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment \"${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT ${component})
endfunction()
kel_strip_identification(kelconv cli)
if(KEL_WINDOW)
  kel_strip_identification(kel-converter window)
endif()

include(CPack)
