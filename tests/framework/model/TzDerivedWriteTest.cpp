#include "AttributeFixture.h"

#include "framework/model/Tz3232Attribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCopyScope.h"
#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzDriveRestore.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzGearAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tz_derived_write_test {
namespace {

using Origin = TzAttribute::DriveOrigin;

constexpr int kSource = 206;
constexpr int kTarget = 300;
constexpr int kMaster = 401;

// An object of a connected drive (bound to an on-line device) whose storage holds the
// drive's values; `source` is the value a derived write comes from.
struct DriveMarkFixture : tztest::AttributeFixture {
    using AttributeFixture::object;
    using AttributeFixture::Store;

    DriveMarkFixture()
    {
        device.SetOffLine(false);
        object.SetDevice(&device);
        source.SetObject(&object);
        source.Define(kSource);
        Store<std::int32_t>(kSource, 12345);
    }
    // A value held in the program only.
    std::unique_ptr<TzUlongAttribute> Shown()
    {
        auto shown = std::make_unique<TzUlongAttribute>(object.GetDevice(), 4);
        shown->SetObject(&object);
        return shown;
    }
    // The source read from the drive.
    void Receive() { ASSERT_TRUE(source.Refresh(false)); }

    TzUlongAttribute source{object.GetDevice(), 4};
};

// One kind of attribute, stored at kTarget (the gear also at kMaster): how it is made, what
// the drive holds of it, and a write of another value.
struct Kind {
    const char* name;
    std::function<std::unique_ptr<TzAttribute>(DriveMarkFixture&)> make;
    std::function<void(DriveMarkFixture&)> hold;
    std::function<bool(TzAttribute&)> write;
};

template <typename T>
std::unique_ptr<TzAttribute> Bound(DriveMarkFixture& f, std::unique_ptr<T> attribute)
{
    attribute->SetObject(&f.object);
    attribute->Define(kTarget);
    return attribute;
}

const std::vector<Kind>& Kinds()
{
    using F = DriveMarkFixture;
    static const std::vector<Kind> kinds = {
        {"count", [](F& f) { return Bound(f, std::make_unique<TzUlongAttribute>(f.object.GetDevice(), 4)); },
         [](F& f) { f.Store<std::int32_t>(kTarget, 777); },
         [](TzAttribute& a) { return static_cast<TzUlongAttribute&>(a).SetInternalValue(41667); }},
        {"text",
         [](F& f) {
             return Bound(f, std::make_unique<TzStringAttribute>(f.object.GetDevice(), 0, TzStringAttribute::NoPadding, ' '));
         },
         [](F& f) { f.Store<std::string>(kTarget, "Axis 2"); }, [](TzAttribute& a) { return a.SetAsString("Drive", TzValueOrigin::Given); }},
        {"flag", [](F& f) { return Bound(f, std::make_unique<TzBoolAttribute>(f.object.GetDevice(), 2, 3)); },
         [](F& f) { f.Store<std::int32_t>(kTarget, 0x00F0); },
         [](TzAttribute& a) { return static_cast<TzBoolAttribute&>(a).SetValue(true, TzValueOrigin::Given); }},
        {"choice",
         [](F& f) {
             auto choice = std::make_unique<TzIndexSelection>(f.object.GetDevice());
             auto* list = new TzLongOptions(&f.object, 2);
             list->Add(0, "Off");
             list->Add(1, "On");
             list->Add(7, "Preset");
             choice->SetOptions(list);
             return Bound(f, std::move(choice));
         },
         [](F& f) { f.Store<std::int32_t>(kTarget, 1); },
         [](TzAttribute& a) { return static_cast<TzIndexSelection&>(a).SetValue(2, TzValueOrigin::Given); }},
        {"factor", [](F& f) { return Bound(f, std::make_unique<TzFloatAttribute>(f.object.GetDevice())); },
         [](F& f) { f.Store<float>(kTarget, 2.5f); },
         [](TzAttribute& a) { return static_cast<TzFloatAttribute&>(a).SetValue(7.0f, TzValueOrigin::Given); }},
        {"gear",
         [](F& f) {
             auto gear = std::make_unique<TzGearAttribute>(f.object.GetDevice());
             gear->SetObject(&f.object);
             gear->Define(kMaster, kTarget);
             return std::unique_ptr<TzAttribute>(std::move(gear));
         },
         [](F& f) {
             f.Store<std::int32_t>(kMaster, 3);
             f.Store<std::int32_t>(kTarget, 4);
         },
         [](TzAttribute& a) { return a.SetAsString("5:6", TzValueOrigin::Given); }},
        {"fixed point", [](F& f) { return Bound(f, std::make_unique<Tz3232Attribute>(f.object.GetDevice())); },
         [](F& f) { f.Store<TzStorage::Bytes>(kTarget, Tz3232Attribute::Pack(0, 12)); },
         [](TzAttribute& a) { return a.SetAsString("1.5", TzValueOrigin::Given); }},
    };
    return kinds;
}

// Every kind keeps what it knows of the drive's value by its own read and write: received by
// a read, neither after a read that failed, set by a write; and it refuses, sending nothing,
// a write derived from a value that is not the drive's, which it takes once that value was
// read. The next attach forgets all.
TEST_F(DriveMarkFixture, EveryKindKnowsWhatTheDriveToldItAndRefusesAWriteFromAnUnreadValue)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        kind.hold(*this);
        std::unique_ptr<TzAttribute> target = kind.make(*this);
        object.SetDevice(&device); // attached again: nothing of the drive is known
        EXPECT_EQ(target->GetDriveOrigin(), Origin::None);
        EXPECT_FALSE(source.IsDriveValue());

        ASSERT_TRUE(target->Refresh(false));
        EXPECT_EQ(target->GetDriveOrigin(), Origin::Received);
        storage.failReads = true;
        target->Refresh(false);
        storage.failReads = false;
        target->SetReadable(true); // whatever the access question was answered
        EXPECT_EQ(target->GetDriveOrigin(), Origin::None) << "a read that failed";

        const std::string held = target->GetInternalAsString();
        const int writes = storage.writes;
        {
            const TzDerivedWrite fromSource{&source};
            EXPECT_FALSE(kind.write(*target));
            EXPECT_FALSE(target->Save());
        }
        EXPECT_EQ(storage.writes, writes) << "nothing went to the drive";
        EXPECT_EQ(target->GetInternalAsString(), held);
        EXPECT_EQ(target->GetDriveOrigin(), Origin::None);

        Receive();
        {
            const TzDerivedWrite fromSource{&source};
            EXPECT_TRUE(kind.write(*target));
        }
        EXPECT_GT(storage.writes, writes);
        EXPECT_EQ(target->GetDriveOrigin(), Origin::Set);
        EXPECT_TRUE(target->IsDriveValue());

        object.SetDevice(&device);
        EXPECT_EQ(target->GetDriveOrigin(), Origin::None);
        EXPECT_EQ(source.GetDriveOrigin(), Origin::None);
    }
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

// Whatever an observer writes in answer to a changed value derives from that value: a
// notice of a value not read (a scale that changes with the drive's value unread) writes
// nothing, one of a value read or set does; scopes nest, and a put-back goes as its value
// was when kept.
TEST_F(DriveMarkFixture, WritesInAnswerToANoticeDeriveFromItsValueAndScopesNest)
{
    TzUlongAttribute target{object.GetDevice(), 4};
    target.SetObject(&object);
    target.Define(kTarget);
    struct FollowSource : platform::Observer {
        TzUlongAttribute* source;
        TzUlongAttribute* target;
        std::vector<bool> results;
        void OnUpdate(platform::Subject*, platform::Message* message) override
        {
            if (TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged)
                results.push_back(target->SetInternalValue(source->GetInternalValue()));
        }
    } follow;
    follow.source = &source;
    follow.target = &target;
    source.AddObserver(&follow);

    source.UpdateAllObservers(TzUpdate::ValueChanged);
    EXPECT_FALSE(IsStored(kTarget)) << "announced unread";
    source.Refresh(true);
    EXPECT_EQ(Stored<std::int32_t>(kTarget), 12345) << "announced as read";
    source.SetInternalValue(500);
    EXPECT_EQ(Stored<std::int32_t>(kTarget), 500) << "announced as set";
    EXPECT_EQ(follow.results, (std::vector<bool>{false, true, true}));
    source.RemoveObserver(&follow);

    object.SetDevice(&device);
    TzUlongAttribute read{object.GetDevice(), 4};
    read.SetObject(&object);
    read.Define(207);
    Store<std::int32_t>(207, 1);
    ASSERT_TRUE(read.Refresh(false));
    const auto writes = [&](const std::function<void()>& within) {
        const int before = storage.writes;
        within();
        return storage.writes - before;
    };
    EXPECT_EQ(writes([&] {
                  const TzDerivedWrite outer{&source};
                  const TzDerivedWrite inner{&read};
                  target.SetInternalValue(1);
              }),
              0)
        << "an outer source not read";
    EXPECT_EQ(writes([&] {
                  const TzDerivedWrite outer{&read, nullptr};
                  const TzDerivedWrite inner{&read};
                  target.SetInternalValue(2);
              }),
              1);
    EXPECT_EQ(writes([&] {
                  const TzDerivedWrite putBack{TzDerivedWrite::PutBack{false}};
                  target.SetInternalValue(3);
              }),
              0);
    EXPECT_EQ(writes([&] {
                  const TzDerivedWrite putBack{TzDerivedWrite::PutBack{true}};
                  target.SetInternalValue(4);
              }),
              1);
    // What an event loop runs within a write (a person's entry during an exchange's wait)
    // derives from nothing outside it; the scopes come back after.
    EXPECT_EQ(writes([&] {
                  const TzDerivedWrite outer{&source};
                  {
                      const TzDerivedWrite::Apart apart;
                      EXPECT_FALSE(TzDerivedWrite::Open());
                      target.SetInternalValue(5);
                  }
                  target.SetInternalValue(6);
              }),
              1);
    EXPECT_FALSE(TzDerivedWrite::Open());
}

// A value held in the program only takes the state of what it was derived from; set by
// anything else (the user, a copy), it is the user's; found agreeing with a source no notice
// derived it from, it is the drive's when the source is. Off line nothing is refused.
TEST_F(DriveMarkFixture, AValueHeldInTheProgramTakesItsSourcesStateAndOffLineNothingIsRefused)
{
    const std::unique_ptr<TzUlongAttribute> shown = Shown();
    shown->AgreesWith(source);
    EXPECT_EQ(shown->GetDriveOrigin(), Origin::None) << "the source not read";
    TzUlongAttribute stored{object.GetDevice(), 4};
    stored.SetObject(&object);
    stored.Define(kTarget);
    {
        const TzDerivedWrite fromSource{&source};
        shown->SetInternalValue(1);
    }
    EXPECT_EQ(shown->GetDriveOrigin(), Origin::None);
    Receive();
    stored.AgreesWith(source);
    EXPECT_EQ(stored.GetDriveOrigin(), Origin::None) << "a stored value's state is its own reads'";
    shown->AgreesWith(source);
    EXPECT_EQ(shown->GetDriveOrigin(), Origin::Received) << "the source read, unchanged";
    {
        const TzDerivedWrite fromSource{&source};
        shown->SetInternalValue(2);
    }
    EXPECT_EQ(shown->GetDriveOrigin(), Origin::Received);
    shown->SetInternalValue(3);
    EXPECT_EQ(shown->GetDriveOrigin(), Origin::Set);

    tztest::TestDevice offLine{&storage, true};
    object.SetDevice(&offLine);
    TzUlongAttribute target{object.GetDevice(), 4};
    target.SetObject(&object);
    target.Define(kTarget);
    EXPECT_TRUE(source.IsDriveValue()) << "a file's value is the value";
    {
        const TzDerivedWrite fromSource{&source};
        const TzDerivedWrite putBack{TzDerivedWrite::PutBack{false}};
        EXPECT_TRUE(target.SetInternalValue(9));
    }
    EXPECT_EQ(Stored<std::int32_t>(kTarget), 9);
}

// A user's step sends what a handler names as the user's setting, whatever it holds, and
// nothing else that is not the drive's: not a drive value written along with it, not what
// a read announces within the step, not what an event loop runs apart from it; outside a
// step the user's setting is a source like any other.
TEST_F(DriveMarkFixture, AUsersStepSendsOnlyWhatItNamesAsTheUsersSetting)
{
    TzUlongAttribute target{object.GetDevice(), 4};
    target.SetObject(&object);
    target.Define(kTarget);
    TzUlongAttribute read{object.GetDevice(), 4};
    read.SetObject(&object);
    read.Define(207);
    Store<std::int32_t>(207, 1);
    ASSERT_TRUE(read.Refresh(false));
    const std::unique_ptr<TzUlongAttribute> shown = Shown(); // the program's, never read
    using Within = std::function<void()>;
    struct Case {
        const char* name;
        std::function<void(const Within&)> scopes;
        int writes;
    };
    const Case cases[] = {
        {"the user's setting in a user's step",
         [&](const Within& within) {
             const TzDerivedWrite::UserStep step;
             const TzDerivedWrite fromShown{TzDerivedWrite::UsersSetting{}, {shown.get()}};
             within();
         },
         1},
        {"and a drive's value read",
         [&](const Within& within) {
             const TzDerivedWrite::UserStep step;
             const TzDerivedWrite fromShown{TzDerivedWrite::UsersSetting{}, {shown.get()}};
             const TzDerivedWrite fromRead{&read};
             within();
         },
         1},
        {"a value put back as the user's setting",
         [&](const Within& within) {
             const TzDerivedWrite::UserStep step;
             const TzDerivedWrite putBack{TzDerivedWrite::PutBack{false, true}};
             within();
         },
         1},
        {"the user's setting outside a step",
         [&](const Within& within) {
             const TzDerivedWrite fromShown{TzDerivedWrite::UsersSetting{}, {shown.get()}};
             within();
         },
         0},
        {"a value not the drive's written along",
         [&](const Within& within) {
             const TzDerivedWrite::UserStep step;
             const TzDerivedWrite fromShown{shown.get()};
             within();
         },
         0},
        {"a put-back of a value not the drive's",
         [&](const Within& within) {
             const TzDerivedWrite::UserStep step;
             const TzDerivedWrite putBack{TzDerivedWrite::PutBack{false}};
             within();
         },
         0},
        {"the user's setting inside a notice of a read",
         [&](const Within& within) {
             const TzDerivedWrite::UserStep step;
             const TzDerivedWrite announced{TzDerivedWrite::ByProgram{}, {&read}};
             const TzDerivedWrite fromShown{TzDerivedWrite::UsersSetting{}, {shown.get()}};
             within();
         },
         0},
        {"the user's setting apart from the step",
         [&](const Within& within) {
             const TzDerivedWrite::UserStep step;
             const TzDerivedWrite::Apart apart;
             const TzDerivedWrite fromShown{TzDerivedWrite::UsersSetting{}, {shown.get()}};
             within();
         },
         0},
    };
    std::uint32_t value = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = storage.writes;
        bool taken = false;
        c.scopes([&] { taken = target.SetInternalValue(++value); });
        EXPECT_EQ(storage.writes - before, c.writes);
        EXPECT_EQ(taken, c.writes == 1);
        EXPECT_FALSE(TzDerivedWrite::Open());
    }

    // What a handler writes as the user's setting in answer to a notice: a value the user's
    // step set is the user's, the same value read from the drive within the step is not.
    struct SendShown : platform::Observer {
        TzUlongAttribute* shown;
        TzUlongAttribute* target;
        std::vector<bool> results;
        void OnUpdate(platform::Subject*, platform::Message* message) override
        {
            if (TzUpdate::ReasonOf(message) != TzUpdate::ValueChanged)
                return;
            const TzDerivedWrite fromShown{TzDerivedWrite::UsersSetting{}, {shown}};
            results.push_back(target->SetInternalValue(shown->GetInternalValue()));
        }
    } send;
    send.shown = shown.get();
    send.target = &target;
    read.AddObserver(&send);
    {
        const TzDerivedWrite::UserStep step;
        read.SetInternalValue(2);
        Store<std::int32_t>(207, 3);
        read.Refresh(false);
    }
    read.RemoveObserver(&send);
    EXPECT_EQ(send.results, (std::vector<bool>{true, false}));

    // A value the user's step sets itself is set, as by anything else outside a scope.
    {
        const TzDerivedWrite::UserStep step;
        EXPECT_FALSE(TzDerivedWrite::Open()) << "a user's step derives nothing";
        shown->SetInternalValue(7);
    }
    EXPECT_EQ(shown->GetDriveOrigin(), Origin::Set);
}

// Every refused write is said: outside a user's step its line goes to the output each
// time; within one each line once, and the step's end shows them in one message (a step
// inside another says nothing of its own); a step that says its refusals itself takes them.
TEST_F(DriveMarkFixture, EveryRefusalIsSaidOnceInTheOutputAndAfterAUsersStepInOneMessage)
{
    std::vector<std::string> output;
    TzDriveRestore::SetOutput([&](const std::string& line) { output.push_back(line); });
    TzUlongAttribute first{object.GetDevice(), 4};
    first.SetObject(&object);
    first.Define(kTarget);
    first.SetName("Acceleration Time");
    TzUlongAttribute second{object.GetDevice(), 4};
    second.SetObject(&object);
    second.Define(207);
    second.SetName("Deceleration Time");
    const std::string firstLine = "not written: Acceleration Time was not read from this drive";
    const std::string secondLine = "not written: Deceleration Time was not read from this drive";
    const auto refuse = [&](TzUlongAttribute& target) {
        const TzDerivedWrite fromSource{&source};
        EXPECT_FALSE(target.SetInternalValue(5));
    };

    refuse(first);
    refuse(first);
    EXPECT_EQ(output, (std::vector<std::string>{firstLine, firstLine}));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{}) << "no user's step";

    output.clear();
    {
        const TzDerivedWrite::UserStep step;
        refuse(first);
        {
            const TzDerivedWrite::UserStep inner;
            refuse(second);
            refuse(first);
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{}) << "not before the step's end";
    }
    EXPECT_EQ(output, (std::vector<std::string>{firstLine, secondLine}));
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"These values were not written to the drive:\n" + firstLine + "\n" + secondLine});

    output.clear();
    boxes.Clear();
    {
        const TzDerivedWrite::UserStep step;
        const TzDerivedWrite::Refusals taken;
        refuse(second);
        EXPECT_EQ(taken.Lines(), std::vector<std::string>{secondLine});
    }
    EXPECT_EQ(output, std::vector<std::string>{});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_EQ(storage.writes, 0);
    TzDriveRestore::SetOutput({});
}

// A step a copy's target calls for waits for the copy's end and is left out when the copy
// gave the attribute a value of its own; outside a copy it runs at once, and it is dropped
// with its attribute.
TEST_F(DriveMarkFixture, AStepLeftForTheCopysEndRunsOnlyWhenTheCopyGaveTheValueNothing)
{
    TzUlongAttribute flag{object.GetDevice(), 4};
    flag.SetObject(&object);
    flag.Define(kTarget);
    std::vector<std::string> ran;
    TzCopyScope::UnlessGiven(flag, [&] { ran.push_back("outside"); });
    EXPECT_EQ(ran, std::vector<std::string>{"outside"});
    {
        const TzCopyScope copy;
        TzCopyScope::UnlessGiven(flag, [&] { ran.push_back("not given"); });
        {
            const TzCopyScope inner;
        }
        EXPECT_EQ(ran.size(), 1u) << "only the outermost copy's end";
    }
    EXPECT_EQ(ran.back(), "not given");
    {
        const TzCopyScope copy;
        TzCopyScope::UnlessGiven(flag, [&] { ran.push_back("given"); });
        flag.SetInternalValue(1);
    }
    {
        const TzCopyScope copy;
        auto gone = Shown();
        TzCopyScope::UnlessGiven(*gone, [&] { ran.push_back("gone"); });
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"outside", "not given"}));
}

} // namespace
} // namespace tz_derived_write_test
