// An object worked on by a long operation: the drive counts as in use while the drive or
// any page under it is held, for as long as any guard holds it.

#include "framework/model/TzObjectInUse.h"
#include "tests/framework/model/TestTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tz_object_in_use_test {
namespace {

using namespace tztest;

// drive -> {page -> inner, gain}; other stands beside it.
struct Tree {
    Folder drive;
    Folder other;
    Page* page = new Page;
    Page* inner = new Page;
    GainPage* gain = new GainPage;

    Tree()
    {
        // Every object is initialised before it is linked to a parent.
        for (TzObject* object : std::vector<TzObject*>{&drive, &other, page, inner, gain})
            object->Init();
        page->AddChild(inner, false);
        drive.AddChild(page, false);
        drive.AddChild(gain, false);
    }
};

TEST(TzObjectInUse, AnObjectIsInUseWhileItOrAnObjectUnderItIsHeld)
{
    // Names the objects of a Tree without pointing into one, because each case builds its own.
    // None has no object and maps to null.
    enum Which { None, Drive, Other, ThePage, Inner, Gain };
    struct Case {
        std::string name;
        std::vector<Which> held;
        std::vector<Which> inUse;  // of drive, other, page, inner, gain
    };
    const Case cases[] = {
        {"nothing held", {}, {}},
        {"the drive", {Drive}, {Drive}},
        {"a page", {ThePage}, {Drive, ThePage}},
        {"a page two levels down", {Inner}, {Drive, ThePage, Inner}},
        {"a page beside", {Gain}, {Drive, Gain}},
        {"another drive", {Other}, {Other}},
        {"two at once", {Inner, Other}, {Drive, Other, ThePage, Inner}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        // Looks the object up in this round's tree, so it must not be used after t is gone.
        const auto object = [&t](Which which) -> TzObject* {
            switch (which) {
            case Drive: return &t.drive;
            case Other: return &t.other;
            case ThePage: return t.page;
            case Inner: return t.inner;
            case Gain: return t.gain;
            default: return nullptr;
            }
        };
        std::vector<TzObject*> held;
        for (Which which : c.held)
            held.push_back(object(which));
        {
            // The inner block ends the guard while the tree still stands, so the release can be
            // checked on the same objects.
            const TzObjectInUse guard(held);
            for (Which which : {Drive, Other, ThePage, Inner, Gain}) {
                // Objects that should be free are checked too. A hold spreads to the parents, not
                // to children or siblings: holding Inner marks ThePage and Drive but leaves Gain
                // free, and holding Drive marks Drive alone.
                const bool expected = std::find(c.inUse.begin(), c.inUse.end(), which) != c.inUse.end();
                EXPECT_EQ(TzObjectInUse::IsInUse(object(which)), expected) << which;
            }
        }
        for (Which which : {Drive, Other, ThePage, Inner, Gain})
            EXPECT_FALSE(TzObjectInUse::IsInUse(object(which))) << which << " after the guard";
    }
    EXPECT_FALSE(TzObjectInUse::IsInUse(nullptr));
}

TEST(TzObjectInUse, TheObjectStaysInUseUntilTheLastGuardEnds)
{
    Tree t;
    // An optional lets this guard be ended by reset at a chosen point, after the inner one.
    std::optional<TzObjectInUse> outer(std::in_place, t.page);
    {
        // The page is now held twice and the gain page once. When this guard ends, the page still
        // has one hold, which keeps the drive in use, while the gain page has none.
        const TzObjectInUse inner{t.page, t.gain};
        EXPECT_TRUE(TzObjectInUse::IsInUse(t.gain));
    }
    EXPECT_TRUE(TzObjectInUse::IsInUse(&t.drive));
    EXPECT_FALSE(TzObjectInUse::IsInUse(t.gain));
    outer.reset();
    EXPECT_FALSE(TzObjectInUse::IsInUse(&t.drive));
}

TEST(TzObjectInUse, AHeldObjectFreedByItsOwnOperationIsNotRead)
{
    Tree t;
    // Declared after the tree, so it is destroyed first, and by then its object has already been
    // freed: neither the guard's end nor IsInUse may follow the stored pointer.
    const TzObjectInUse guard(t.gain);
    // Unlinked before the delete, so the drive does not keep a pointer to a freed page.
    t.drive.RemoveChild(t.gain);
    delete t.gain;
    // The hold no longer reaches the drive once the page has left it, even though the guard is
    // still alive.
    EXPECT_FALSE(TzObjectInUse::IsInUse(&t.drive));
    EXPECT_FALSE(TzObjectInUse::IsInUse(t.page));
}

}  // namespace
}  // namespace tz_object_in_use_test
