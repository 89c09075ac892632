#include "framework/model/TzMvcModel.h"

void TzMvcModel::AddObserver(platform::Observer* observer)
{
    platform::Subject::AddObserver(observer);
}

void TzMvcModel::RemoveObserver(platform::Observer* observer)
{
    platform::Subject::RemoveObserver(observer);
}

void TzMvcModel::UpdateAllObservers(platform::Observer* except, TzUpdate* message)
{
    Notify(except, message);
}

void TzMvcModel::UpdateAllObservers(int reason)
{
    TzUpdate message(reason);
    UpdateAllObservers(nullptr, &message);
}
