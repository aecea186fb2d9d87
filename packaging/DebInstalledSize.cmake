# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

# Run by cpack once it has made the packages (CPACK_POST_BUILD_SCRIPTS): gives
# each .deb the Installed-Size that dpkg-gencontrol gives a package's tree
# under dh, a KiB for each started KiB of a file and one for each folder, the
# tree's root and its DEBIAN/ folder included, where cpack adds up bytes and
# counts a folder as 4 KiB. dpkg-deb unpacks the package and packs it again: the
# files, their modes and times stay as cpack made them, and the archive's own
# times are SOURCE_DATE_EPOCH's.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  # As root, tar keeps the archive's modes; as anyone else, the umask would cut them.
  execute_process(COMMAND sh -c "umask 022 && dpkg-deb --raw-extract \"$0\" \"$1\"" ${deb} ${tree}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
  set(kib 2)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    elseif(IS_DIRECTORY ${tree}/${entry} OR IS_SYMLINK ${tree}/${entry})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${tree}/${entry} bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  file(READ ${tree}/DEBIAN/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
  message(STATUS "${deb}: Installed-Size: ${kib}")
endforeach()
