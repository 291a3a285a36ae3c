target_sources(app PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/databaseupgrade.cpp
    ${CMAKE_CURRENT_LIST_DIR}/upgradeversion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/upgradeto104.cpp
)
