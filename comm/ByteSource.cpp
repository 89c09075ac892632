#include "comm/ByteSource.h"

ByteSource::~ByteSource() = default;
