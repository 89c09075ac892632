// The motor blob image: reading, the checks before programming, the stamps and sums, the
// commutation offset word and the encoder memory data.

#include "drives/motor/BlobImage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace blob_image_test {
namespace {

using namespace tztest;

// A consistent image: revision 2, 8 poles, some data, SKS type 20, sums right.
blob::Image GoodImage()
{
    blob::Image image{};
    image[0] = 2;
    image[blob::kPoles] = 8;
    image[48] = 0x40; // inertia divisor
    image[49] = 0x01; // continuous current word
    image[50] = 0x1A;
    for (std::size_t i = 64; i < 94; ++i)
        image[i] = static_cast<std::uint8_t>(i * 7);
    image[blob::kEncoderType] = 20;
    blob::UpdateChecksums(image);
    return image;
}

void WriteFile(const std::string& path, std::size_t size)
{
    std::ofstream file(path, std::ios::binary);
    const blob::Image image = GoodImage();
    for (std::size_t i = 0; i < size; ++i)
        file.put(static_cast<char>(i < image.size() ? image[i] : 0));
}

TEST(BlobImage, ReadNeedsTheWholeImage)
{
    TempDir dir;
    blob::Image image{};
    WriteFile(dir.File("short.blb"), 255);
    EXPECT_EQ(blob::Read(dir.File("short.blb"), image), blob::Load::TooShort);
    WriteFile(dir.File("exact.blb"), 256);
    ASSERT_EQ(blob::Read(dir.File("exact.blb"), image), blob::Load::Ok);
    EXPECT_EQ(image, GoodImage());
    EXPECT_EQ(blob::Read(dir.File("missing.blb"), image), blob::Load::CannotOpen);
}

TEST(BlobImage, VerifyChecksTypeSumsAndDivisors)
{
    EXPECT_EQ(blob::Verify(GoodImage()), blob::Check::Ok);

    blob::Image linear = GoodImage();
    linear[43] = 0x01;
    linear[70] ^= 0xFF; // the motor type is refused before the sums are looked at
    EXPECT_EQ(blob::Verify(linear), blob::Check::UnsupportedMotorType);

    blob::Image damaged = GoodImage();
    damaged[70] ^= 0x01; // section 2
    EXPECT_EQ(blob::Verify(damaged), blob::Check::Corrupted);

    blob::Image finalSum = GoodImage();
    finalSum[200] ^= 0x01; // past the encoder's part: only the final sum sees it
    EXPECT_EQ(blob::Verify(finalSum), blob::Check::Corrupted);

    // Poles, continuous current, inertia divisor: each 0 on its own.
    for (const std::vector<std::size_t>& bytes : {std::vector<std::size_t>{blob::kPoles}, {49, 50}, {45, 46, 47, 48}}) {
        blob::Image zero = GoodImage();
        for (std::size_t byte : bytes)
            zero[byte] = 0;
        blob::UpdateChecksums(zero);
        EXPECT_EQ(blob::Verify(zero), blob::Check::Corrupted) << bytes.front();
    }
}

TEST(BlobImage, StampsKeepTheSumsConsistent)
{
    blob::Image image = GoodImage();
    blob::PutSerial(image, "  12345678901");
    EXPECT_EQ(std::string(image.begin() + 20, image.begin() + 30), "1234567890");
    blob::PutSerial(image, "AB");
    EXPECT_EQ(std::string(image.begin() + 20, image.begin() + 30), "AB        ");
    blob::PutDate(image, 2024, 3, 9);
    EXPECT_EQ(image[35], 3);
    EXPECT_EQ(image[36], 9);
    EXPECT_EQ(image[37], 0x07);
    EXPECT_EQ(image[38], 0xE8);
    blob::PutOffset(image, 0x1234);
    EXPECT_EQ(image[41], 0x12);
    EXPECT_EQ(image[42], 0x34);
    EXPECT_EQ(blob::Verify(image), blob::Check::Corrupted);
    blob::UpdateChecksums(image);
    EXPECT_EQ(blob::Verify(image), blob::Check::Ok);
}

TEST(BlobImage, CommutationOffsetWord)
{
    struct Case {
        std::uint8_t type;
        std::int32_t offset;
        int poles;
        std::uint16_t word;
    };
    // SKS with 8 poles: d = 256 + (offset AND 0x1FFF).
    const Case cases[] = {
        {20, 0x10, 8, 9},                 // d = 0x110: low bits 16 round up
        {21, 0x0F, 8, 8},                 // d = 0x10F: 15 does not
        {20, 0x1FF0 - 256, 8, 0},         // c = 0x7F rounds up to 0
        {1, 1000, 8, (1000 + 2048) >> 5}, // SRS: (offset + 32768 / 16) >> 5
        {2, -4096, 8, static_cast<std::uint16_t>(((-4096 + 2048) >> 5) & 0x3FF)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blob::OffsetWord(c.type, c.offset, c.poles), c.word) << int(c.type) << " " << c.offset;
}

TEST(BlobImage, EncoderTypesAndMemoryData)
{
    EXPECT_EQ(blob::BlobTypeOfActualEncoder(0x32000000u), 20);
    EXPECT_EQ(blob::BlobTypeOfActualEncoder(0x37123456u), 21);
    EXPECT_EQ(blob::BlobTypeOfActualEncoder(0x22000000u), 1);
    EXPECT_EQ(blob::BlobTypeOfActualEncoder(0x27000000u), 2);
    EXPECT_EQ(blob::BlobTypeOfActualEncoder(0x33000000u), 0);
    for (int type : {1, 2, 20, 21})
        EXPECT_TRUE(blob::IsKnownEncoderType(static_cast<std::uint8_t>(type)));
    EXPECT_FALSE(blob::IsKnownEncoderType(3));
    EXPECT_FALSE(blob::IsKnownRevision(1));
    EXPECT_TRUE(blob::IsKnownRevision(5));
    EXPECT_FALSE(blob::IsKnownRevision(6));
    EXPECT_EQ(blob::MemoryData(2, 5, 0xAB), "000502AB");
    EXPECT_EQ(blob::MemoryData(3, 31, 0x07), "001F0307");
}

}  // namespace
}  // namespace blob_image_test
