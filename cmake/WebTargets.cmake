# What the web build changes in the targets the shared CMake defines, once they all exist
# (Web.cmake defers the call to the end of the top-level CMakeLists.txt).

# Desktop backends whose browser counterparts compile in their place.
set(RAGBOX_WEB_DESKTOP_ONLY
  platform/web/HttpTransfer.cpp  # libcurl on a worker thread; ImageDownloadFetch.cpp
  platform/web/Browser.cpp       # xdg-open; BrowserWeb.cpp
  platform/web/WebAddress.cpp    # libcurl's URL parser; WebAddressWeb.cpp (the browser's)
  platform/settings/SettingsWriterThread.cpp  # a writer thread; SettingsWriterWeb.cpp (in place)
  platform/core/ProgramCacheBuildId.cpp       # ELF build-ID notes; ProgramCacheWeb.cpp (none)
  platform/app/AppMain.cpp                    # the App in main()'s frame; AppMainWeb.cpp (on the heap)
  platform/input/InputDevicesDensity.cpp      # the display's dots per inch; InputDevicesDensityWeb.cpp (CSS pixels)
)

function(ragbox_web_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    ragbox_web_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(ragbox_web_drop_desktop_sources)
  set(dropped)
  foreach(file ${RAGBOX_WEB_DESKTOP_ONLY})
    list(APPEND dropped ${PROJECT_SOURCE_DIR}/${file})
  endforeach()
  ragbox_web_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      continue()
    endif()
    set(kept ${sources})
    list(REMOVE_ITEM kept ${dropped})
    if(NOT kept STREQUAL sources)
      set_property(TARGET ${target} PROPERTY SOURCES ${kept})
    endif()
  endforeach()
endfunction()

# The game's page loads ragbox.js, which fetches ragbox.wasm and ragbox.data (the assets).
function(ragbox_web_executable)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(ragbox PROPERTIES SUFFIX ".js")
  target_link_options(ragbox PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sMIN_WEBGL_VERSION=2
    -sMAX_WEBGL_VERSION=2
    -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','ccall','UTF8ToString']"
    # The browser-side code of the web backends allocates in the module's memory.
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    # SDL's WebAudio output calls these from its own browser-side code (a file, as their
    # names start with a dollar sign that no shell must see).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json
    --pre-js ${web}/ragbox-pre.js
    --preload-file ${PROJECT_SOURCE_DIR}/assets@/assets
    --exclude-file "*.md")
  set_property(TARGET ragbox APPEND PROPERTY LINK_DEPENDS ${web}/ragbox-pre.js)
endfunction()

function(ragbox_web_finish_targets)
  ragbox_web_drop_desktop_sources()
  ragbox_web_executable()
endfunction()
