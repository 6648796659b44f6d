# Small functions shared by the folders' build files.

# Where the build leaves everything that the application reads at run time.
set(VINDOLO_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/vindolo)

# Collects every C++ source below the given folders.
function(vindolo_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Registers each case of a GoogleTest program with CTest, under a label.
function(vindolo_register_tests target label)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label})
endfunction()

# Library headers that nearly every file of the application needs; they are precompiled.
set(VINDOLO_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <optional> <random> <ranges> <vector>
    <QColor> <QDateTime> <QHash> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QMap> <QRectF> <QStringList>
    <QThreadPool> <QTimer> <QTransform> <QUrl>)
