// The built-in pictures: every asset key decodes from the resource with Qt's
// own image plugins, in its stored format and pixel size, and the stored
// bytes have the layout the game promises (24-bit bottom-up bitmaps, baseline
// JFIF, icons with the listed sizes and depths).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "ui/picture_catalogue.h"

namespace {

// Checks the built-in pictures held under the Qt resource prefix ":/assets". Picture cases come
// from the catalogue minus its icons, and the icon cases list their expected images. Each
// parameterised suite builds a resource path from a key and an extension, then either decodes the
// file with QImageReader or parses its raw bytes with little- and big-endian readers. The bitmap
// header, the JPEG marker segments up to the scan and the icon directory are each checked against
// the listed size and depth. Separate tests probe single pixel colours and compare the resource
// directory's file names with the catalogue.
struct PictureCase {
  const char* key;
  const char* ext;  // "jpg" or "bmp"
  int width;
  int height;
};

// The catalogue's pictures other than the icons (those are listed below with their images).
std::vector<PictureCase> cataloguePictures() {
  std::vector<PictureCase> cases;
  for (const zorvane::ui::CataloguePicture& p : zorvane::ui::kPictureCatalogue) {
    if (p.format != "ico") cases.push_back({p.key.data(), p.format.data(), p.width, p.height});
  }
  return cases;
}
// Defined before the INSTANTIATE_TEST_SUITE_P below in the same file, so dynamic initialisation
// fills it before ValuesIn reads it.
const std::vector<PictureCase> kPictures = cataloguePictures();

struct IconImage {
  int size;
  int bits;
  friend bool operator==(const IconImage&, const IconImage&) = default;
  // Orders by size, then by depth, so {32, 32} sorts before {48, 8}; the icon test sorts both
  // lists with this so directory order does not matter.
  friend bool operator<(const IconImage& a, const IconImage& b) {
    return a.size != b.size ? a.size < b.size : a.bits < b.bits;
  }
};

struct IconCase {
  const char* key;
  std::vector<IconImage> images;
};

const IconCase kIcons[] = {
    {"icon_main", {{32, 8}, {32, 32}, {48, 8}, {48, 32}}},
    {"icon_entry", {{16, 4}, {16, 8}, {32, 4}, {32, 8}}},
};

// Failures name the case by its key rather than by its bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
  *os << c.key;
}
void PrintTo(const IconCase& c, std::ostream* os) {
  *os << c.key;
}

QString resourcePath(const char* key, const char* ext) {
  // For example, key "cell_point" with "bmp" gives ":/assets/cell_point.bmp".
  return QStringLiteral(":/assets/%1.%2").arg(QLatin1String(key), QLatin1String(ext));
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  // A missing resource yields an empty array, which the size and header checks then reject.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Bytes past the end read as 0, so a truncated file fails its checks instead of reading beyond it.
std::uint32_t byteAt(const QByteArray& d, qsizetype at) {
  return at >= 0 && at < d.size() ? static_cast<std::uint8_t>(d[at]) : 0u;
}
std::uint16_t le16(const QByteArray& d, qsizetype at) {
  // Bytes 0x18 0x00 read as 24.
  return static_cast<std::uint16_t>(byteAt(d, at) | byteAt(d, at + 1) << 8);
}
std::int32_t le32(const QByteArray& d, qsizetype at) {
  // byteAt returns an unsigned 32-bit value, so shifting the top byte by 24 stays unsigned before
  // the cast to signed.
  return static_cast<std::int32_t>(byteAt(d, at) | byteAt(d, at + 1) << 8 | byteAt(d, at + 2) << 16 |
                                   byteAt(d, at + 3) << 24);
}
std::uint16_t be16(const QByteArray& d, qsizetype at) {
  return static_cast<std::uint16_t>(byteAt(d, at) << 8 | byteAt(d, at + 1));
}

class PictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, DecodesToItsSizeAndFormat) {
  const PictureCase& c = GetParam();
  QImageReader reader(resourcePath(c.key, c.ext));
  EXPECT_EQ(reader.format(), QByteArray(std::string(c.ext) == "jpg" ? "jpeg" : "bmp"));
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.size(), QSize(c.width, c.height));
}

TEST_P(PictureTest, StoredLayoutIsTheListedOne) {
  const PictureCase& c = GetParam();
  const QByteArray d = readAll(resourcePath(c.key, c.ext));
  // 54 bytes are the 14-byte file header plus the 40-byte BITMAPINFOHEADER, so every field read
  // below lies inside the file.
  ASSERT_GT(d.size(), 54);
  if (std::string(c.ext) == "bmp") {
    EXPECT_EQ(d.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(d, 14), 40) << "BITMAPINFOHEADER";
    EXPECT_EQ(le32(d, 18), c.width);
    EXPECT_EQ(le32(d, 22), c.height) << "a positive height stores the rows bottom-up";
    EXPECT_EQ(le16(d, 28), 24) << "bits per pixel";
    EXPECT_EQ(le32(d, 30), 0) << "uncompressed";
    // Rows are padded to four bytes; a width of 33 gives 99 bytes, rounded up to 100.
    const qsizetype stride = (c.width * 3 + 3) / 4 * 4;
    // The pixel data offset plus all padded rows must equal the file size exactly, so trailing
    // bytes or a short file both fail.
    EXPECT_EQ(d.size(), le32(d, 10) + stride * c.height);
    return;
  }
  ASSERT_EQ(be16(d, 0), 0xFFD8);
  // APP0 follows SOI at offset 2, its length sits at 4, and the "JFIF" identifier with its
  // terminating zero starts at 6.
  ASSERT_EQ(be16(d, 2), 0xFFE0) << "APP0 comes first";
  EXPECT_EQ(d.mid(6, 5), QByteArray("JFIF", 5));
  // Walk the marker segments up to the start of the scan.
  int frames = 0;
  // Starts after SOI; at + 4 keeps the marker and its two length bytes inside the data.
  for (qsizetype at = 2; at + 4 <= d.size();) {
    ASSERT_EQ(static_cast<unsigned char>(d[at]), 0xFF) << "marker expected at " << at;
    const int marker = static_cast<unsigned char>(d[at + 1]);
    if (marker == 0xDA) break;
    const bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      ++frames;
      EXPECT_EQ(marker, 0xC0) << "baseline frame";
      // Within a frame segment, the length is at +2, the precision at +4, the height at +5, the
      // width at +7 and the component count at +9.
      EXPECT_EQ(be16(d, at + 5), c.height);
      EXPECT_EQ(be16(d, at + 7), c.width);
      EXPECT_EQ(static_cast<unsigned char>(d[at + 9]), 3) << "three colour components";
    }
    // The segment length counts its own two bytes but not the two marker bytes, hence the extra 2.
    at += 2 + be16(d, at + 2);
  }
  EXPECT_EQ(frames, 1);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PictureTest, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                           return std::string(info.param.key);
                         });

class IconTest : public testing::TestWithParam<IconCase> {};

// Reads the ICONDIR and, for every entry, the bit depth from its own
// BITMAPINFOHEADER (the directory's copy is only a hint to readers).
std::vector<IconImage> storedIconImages(const QByteArray& d) {
  std::vector<IconImage> out;
  // An ICONDIR has a reserved zero, type 1 for icons and the entry count at offset 4; anything
  // else gives an empty list, which fails the comparison.
  if (d.size() < 6 || le16(d, 0) != 0 || le16(d, 2) != 1) return out;
  for (int i = 0; i < le16(d, 4); ++i) {
    // Entries are 16 bytes after the 6-byte header: width at byte 0, bit count at 6 and image
    // offset at 12.
    const qsizetype entry = 6 + 16 * i;
    const int size = static_cast<unsigned char>(d[entry]);
    const qsizetype offset = le32(d, entry + 12);
    // An offset past the end, or an image not starting with a 40-byte BITMAPINFOHEADER, empties
    // the result so the whole icon fails.
    if (offset + 40 > d.size() || le32(d, offset) != 40) return {};
    EXPECT_EQ(le16(d, entry + 6), le16(d, offset + 14)) << "directory and bitmap disagree on depth";
    // A 32-pixel entry must declare a height of 64.
    EXPECT_EQ(le32(d, offset + 8), 2 * size) << "height covers the colour and mask bitmaps";
    out.push_back({size, le16(d, offset + 14)});
  }
  return out;
}

TEST_P(IconTest, HoldsTheListedSizesAndDepths) {
  const IconCase& c = GetParam();
  std::vector<IconImage> stored = storedIconImages(readAll(resourcePath(c.key, "ico")));
  std::vector<IconImage> expected = c.images;
  std::sort(stored.begin(), stored.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(stored, expected);
}

TEST_P(IconTest, EveryImageDecodesWithTransparentCorners) {
  const IconCase& c = GetParam();
  const std::vector<IconImage> stored = storedIconImages(readAll(resourcePath(c.key, "ico")));
  QImageReader reader(resourcePath(c.key, "ico"));
  // stored[i] is matched to the reader's i-th image, so this relies on both following directory
  // order.
  ASSERT_EQ(reader.imageCount(), static_cast<int>(stored.size()));
  for (int i = 0; i < reader.imageCount(); ++i) {
    ASSERT_TRUE(reader.jumpToImage(i));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << "image " << i;
    EXPECT_EQ(image.size(), QSize(stored[i].size, stored[i].size)) << "image " << i;
    ASSERT_TRUE(image.hasAlphaChannel()) << "image " << i;
    // A transparent corner and an opaque centre show that the mask or alpha took effect.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "image " << i;
    const int mid = stored[i].size / 2;
    EXPECT_EQ(image.pixelColor(mid, mid).alpha(), 255) << "image " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, IconTest, testing::ValuesIn(kIcons),
                         [](const testing::TestParamInfo<IconCase>& info) {
                           return std::string(info.param.key);
                         });

TEST(IconMainTest, TrueColourImagesBlendTheirEdges) {
  // The 32-bit images carry real alpha: some pixels are partly transparent,
  // which a one-bit mask alone cannot give.
  const std::vector<IconImage> stored = storedIconImages(readAll(":/assets/icon_main.ico"));
  QImageReader reader(":/assets/icon_main.ico");
  int trueColour = 0;
  for (int i = 0; i < static_cast<int>(stored.size()); ++i) {
    // Only the 32-bit entries are checked; in icon_main these are {32, 32} and {48, 32}, which
    // gives the count of 2 checked at the end.
    if (stored[i].bits != 32) continue;
    ++trueColour;
    ASSERT_TRUE(reader.jumpToImage(i));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    int partial = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const int a = qAlpha(image.pixel(x, y));
        partial += (a > 0 && a < 255) ? 1 : 0;
      }
    EXPECT_GT(partial, 0) << "image " << i;
  }
  EXPECT_EQ(trueColour, 2);
}

TEST(AssetCatalogueTest, HoldsExactlyOneFilePerKey) {
  QStringList expected;
  for (const zorvane::ui::CataloguePicture& p : zorvane::ui::kPictureCatalogue) {
    // mid(9) drops ":/assets/", leaving the bare file name that entryList reports.
    expected << resourcePath(p.key.data(), p.format.data()).mid(9);
  }
  for (const IconCase& c : kIcons) {
    const zorvane::ui::CataloguePicture* listed = zorvane::ui::cataloguePicture(c.key);
    // Each icon case must also be a catalogue entry of format "ico", so kIcons cannot name a file
    // the catalogue lacks.
    EXPECT_TRUE(listed && listed->format == "ico") << c.key << " is not an icon of the catalogue";
  }
  QStringList present = QDir(":/assets").entryList(QDir::Files);
  expected.sort();
  present.sort();
  // Both lists are sorted before comparing, so an extra, missing or misnamed file fails while
  // order does not.
  EXPECT_EQ(present, expected);
}

struct Probe {
  const char* key;
  const char* ext;
  int x;
  int y;
  QRgb colour;
  // Allowed absolute difference on each of red, green and blue.
  int tolerance;  // per channel; JPEG pictures need some
};

const Probe kProbes[] = {
    {"cell_point", "bmp", 0, 0, qRgb(0, 0, 0), 0},
    {"cell_point", "bmp", 17, 17, qRgb(0, 0, 0), 0},
    {"cell_point", "bmp", 9, 0, qRgb(0, 0, 0), 0},
    {"cell_point", "bmp", 0, 9, qRgb(0, 0, 0), 0},
    {"cell_point", "bmp", 1, 1, qRgb(255, 0, 0), 0},
    {"cell_point", "bmp", 9, 9, qRgb(255, 0, 0), 0},
    {"cell_point", "bmp", 16, 16, qRgb(255, 0, 0), 0},
    {"turn_arrow", "bmp", 0, 0, qRgb(252, 250, 196), 12},
    {"turn_arrow", "bmp", 31, 21, qRgb(252, 250, 196), 12},
    {"turn_arrow", "bmp", 31, 0, qRgb(252, 250, 196), 12},
    {"piece_ladybird", "jpg", 1, 1, qRgb(255, 255, 255), 16},
    {"piece_beetle", "jpg", 1, 46, qRgb(255, 255, 255), 16},
    {"back_winner", "bmp", 0, 0, qRgb(255, 255, 255), 8},
    {"back_winner", "bmp", 160, 123, qRgb(214, 32, 28), 60},
};

void PrintTo(const Probe& p, std::ostream* os) {
  *os << p.key << " at " << p.x << "," << p.y;
}

class ProbeTest : public testing::TestWithParam<Probe> {};

TEST_P(ProbeTest, PixelHasTheDrawnColour) {
  const Probe& p = GetParam();
  const QImage image(resourcePath(p.key, p.ext));
  ASSERT_FALSE(image.isNull());
  const QRgb got = image.pixel(p.x, p.y);
  EXPECT_LE(std::abs(qRed(got) - qRed(p.colour)), p.tolerance) << "red at " << p.x << "," << p.y;
  EXPECT_LE(std::abs(qGreen(got) - qGreen(p.colour)), p.tolerance) << "green at " << p.x << "," << p.y;
  EXPECT_LE(std::abs(qBlue(got) - qBlue(p.colour)), p.tolerance) << "blue at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ProbeTest, testing::ValuesIn(kProbes),
                         [](const testing::TestParamInfo<Probe>& info) {
                           // Key and coordinates keep every generated name distinct, for example
                           // "cell_point_9_0".
                           return std::string(info.param.key) + "_" + std::to_string(info.param.x) + "_" +
                                  std::to_string(info.param.y);
                         });

TEST(TurnArrowTest, ArrowIsTanAndPointsRight) {
  // Tan inside the shaft, and the tip reaches further right than the shaft's
  // top and bottom corners, which stay background.
  const QImage image(":/assets/turn_arrow.bmp");
  ASSERT_FALSE(image.isNull());
  const QColor shaft = image.pixelColor(9, 11);
  EXPECT_GT(shaft.red(), shaft.green());
  EXPECT_GT(shaft.green(), shaft.blue() + 20);
  EXPECT_LT(shaft.blue(), 170);
  // Background pixels have blue near 196 and the tan shaft stays below 170, so blue alone
  // separates them.
  const auto isGround = [&](int x, int y) { return image.pixelColor(x, y).blue() > 170; };
  EXPECT_FALSE(isGround(26, 11)) << "the tip";
  EXPECT_TRUE(isGround(28, 3)) << "above the tip";
  EXPECT_TRUE(isGround(3, 3)) << "above the tail";
}

}  // namespace
