/*
 * Gives tests of attributes a ready object backed by memory instead of a database. The constructor
 * creates the object's row and binds the object to the device, which reads and writes through the
 * storage. Tests then seed or inspect raw values directly, and compare them with what the
 * attribute does. Warnings are collected through a process-wide sink that lasts as long as the
 * fixture.
 */
#pragma once
// An object stored in an in-memory storage, with the boxes shown, the warnings sent and
// the reasons an attribute sends all recorded.

#include "framework/model/TzCommWarning.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzUpdate.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tztest {

class ReasonLog : public platform::Observer {
public:
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        reasons.push_back(TzUpdate::ReasonOf(message));
    }
    std::vector<int> reasons;
};

class AttributeFixture : public ::testing::Test {
protected:
    AttributeFixture()
    {
        object.SetClass(-181);
        int instance = 0;
        storage.Create(-181, instance);
        // Create fills in the instance, so it has to run before the object takes its number.
        object.SetInstance(instance);
        object.SetDevice(&device);
        TzCommWarning::SetSink([this](const std::string& text) { warnings.push_back(text); });
    }
    // The sink captures `this`, so it is removed before the members it writes to are destroyed.
    ~AttributeFixture() override { TzCommWarning::SetSink(nullptr); }

    // The stored value of the object's attribute.
    template <typename T>
    T Stored(int attribute)
    {
        // T must be the exact type held: another type, or an attribute with no value, throws.
        return std::get<T>(storage.objects[{object.GetClass(), object.GetInstance()}].at(attribute));
    }
    template <typename T>
    void Store(int attribute, const T& value)
    {
        storage.objects[{object.GetClass(), object.GetInstance()}][attribute] = value;
    }
    bool IsStored(int attribute)
    {
        return storage.objects[{object.GetClass(), object.GetInstance()}].count(attribute) > 0;
    }

    MemoryStorage storage;
    // Keeps a pointer to the storage, which is therefore declared first and destroyed later.
    TestDevice device{&storage, true};
    TzObject object;
    MessageRecorder boxes;
    // Not attached here: a test adds it to the subject it wants to watch.
    ReasonLog log;
    std::vector<std::string> warnings;
};

} // namespace tztest
