target_sources(db PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/listdefinitions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lookups.cpp
    ${CMAKE_CURRENT_LIST_DIR}/updateholders.cpp
)
