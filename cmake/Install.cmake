# Where an installed game puts its parts, below the install prefix (/usr for the package): the
# game in games/, the tools in bin/, the content in share/games/aqueduct. Both program folders
# are one folder below the prefix, so every program finds the content by the same path from its
# own folder (AQ_CONTENT_FROM_PROGRAM), wherever the tree was installed or copied to. The build
# tree lays the content out the same way from the programs' folders (content/CMakeLists.txt).
include(GNUInstallDirs)
set(AQ_INSTALL_GAMEDIR games)
set(AQ_INSTALL_TOOLDIR bin)
set(AQ_INSTALL_CONTENTDIR share/games/aqueduct)
file(RELATIVE_PATH AQ_CONTENT_FROM_PROGRAM /prefix/${AQ_INSTALL_GAMEDIR}
     /prefix/${AQ_INSTALL_CONTENTDIR})
