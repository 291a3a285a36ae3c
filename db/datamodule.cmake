target_sources(db PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/displayhooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tmydatabase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tmydatabase_lists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tmydatabase_auxiliary.cpp
)
