# The deadlines and history of an order: their windows, the commands of the order
# editor's two tabs, and the main window's list of all deadlines.
target_sources(orders PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/deadlinerecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deadlinewrites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deadlinecolumns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfterminy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfterminy_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deadlineoperations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deadlinelist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/historyrecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/historywrites.cpp
    ${CMAKE_CURRENT_LIST_DIR}/historycolumns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfhistoria.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tfhistoria_layout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/historyoperations.cpp
)
