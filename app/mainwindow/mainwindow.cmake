# The main window, its pages and commands, the start-up it runs, and the windows of
# the program made together with it.
target_sources(app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/tfmain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfmain_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfmain_pages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfmain_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfmain_startup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfmain_daterange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainmenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editingbar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notereminder.cpp
)
target_include_directories(app PUBLIC ${CMAKE_CURRENT_LIST_DIR})
