#include "Stage.h"

namespace pavilo::test {
namespace {

using Gallery = Stage;

// PAVILO_GALLERY_SHOT=sheet.png keeps the sheet, to be looked at.
TEST_F(Gallery, ShowsEveryControlWithoutAWarning)
{
    showFile(GALLERY_FILE);
    ASSERT_EVENTUALLY(get("gallery", "loaded").toBool());
    click("dropDown");
    ASSERT_TRUE(find("row0"));

    const QImage sheet = window.grabWindow();
    if (const QString path = qEnvironmentVariable("PAVILO_GALLERY_SHOT"); !path.isEmpty()) {
        EXPECT_TRUE(sheet.save(path));
    }
}

} // namespace
} // namespace pavilo::test
