# Writes the software centre's metainfo from its template. Without a
# published page (FB_HOMEPAGE_URL empty) the homepage and the screenshots,
# which the software centre fetches from it, are left out. Included by
# dist/CMakeLists.txt; the install test runs it with -P for a release's page:
#   cmake -DMETAINFO_TEMPLATE=... -DMETAINFO_OUTPUT=... -DFB_HOMEPAGE_URL=...
#         -DPROJECT_VERSION=... -DFB_RELEASE_DATE=... -P dist/Metainfo.cmake
file(READ ${METAINFO_TEMPLATE} metainfo)
if(NOT FB_HOMEPAGE_URL)
  string(REGEX REPLACE "\n *<url type=\"homepage\">[^<]*</url>" "" metainfo "${metainfo}")
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" metainfo "${metainfo}")
endif()
file(CONFIGURE OUTPUT ${METAINFO_OUTPUT} CONTENT "${metainfo}" @ONLY)
