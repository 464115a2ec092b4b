/*
 * Turns a recovery record into bytes and back, and keeps them in a file. The file is a signature,
 * the body's length, its digest and the body, whose fields carry no tags: writer and reader must
 * agree on their order and widths. Reading checks signature, length and digest before it parses
 * the body, and a failed check raises EFontError with the file's name.
 */
#include "recovery/RecoveryFile.h"

#include "font/BitPacking.h"
#include "font/FontError.h"
#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

#include <cstring>

namespace {

constexpr char Signature[] = "Tessolvane recovery 1\n";
// Leaves out the zero that ends the string literal.
constexpr std::size_t SignatureSize = sizeof Signature - 1;
// The 16 bytes are two numbers of 8: the body's length and its digest.
constexpr std::size_t PreambleSize = SignatureSize + 16;
// Far more than the largest font packs to (128 glyphs of 255 x 255 codes take 2.1 MB), so that a
// huge file dropped in the folder is refused before it is read.
constexpr std::int64_t LargestRecovery = std::int64_t{64} << 20;

class TRecordWriter {
public:
    std::vector<std::uint8_t> Bytes;

    // Writes the lowest byte first on any machine, so a 16-bit 0x1234 becomes 34 12. The
    // argument's type sets how many bytes are written, so changing a field's type changes the file
    // format.
    template <class T> void Number(T Value) {
        auto Bits = static_cast<std::uint64_t>(Value);
        for (std::size_t Byte = 0; Byte < sizeof(T); ++Byte, Bits >>= 8)
            Bytes.push_back(static_cast<std::uint8_t>(Bits));
    }

    // The length goes first, in 4 bytes, and no terminator follows, so a text may hold zero bytes.
    void Text(const std::string& Value) {
        Number(static_cast<std::uint32_t>(Value.size()));
        Bytes.insert(Bytes.end(), Value.begin(), Value.end());
    }

    void Letter(const TLetter& Letter) {
        Number(static_cast<std::uint8_t>(Letter.Present));
        Number(Letter.Width);
        Number(Letter.Height);
        const std::size_t RowBytes = RowBytesOf(Letter.Width);
        const std::size_t Start = Bytes.size();
        // The room is made before the loop takes Bytes.data(), because growing the vector can move
        // its buffer.
        Bytes.resize(Start + RowBytes * Letter.Height);
        for (int Row = 0; Row < Letter.Height; ++Row)
            PackRow(Letter.RowCodes(Row), Letter.Width, Bytes.data() + Start + Row * RowBytes);
    }
};

// Reads fields in the order TRecordWriter wrote them. It owns neither the bytes nor the name, so
// both must outlive it.
class TRecordReader {
public:
    TRecordReader(const std::uint8_t* Data, std::size_t Size, const std::string& Name)
        : Data(Data), Size(Size), Name(Name) {}

    template <class T> T Number() {
        const std::uint8_t* Bytes = Take(sizeof(T));
        std::uint64_t Bits = 0;
        // Goes from the last byte to the first, as the lowest was written first.
        for (std::size_t Byte = sizeof(T); Byte-- > 0;)
            Bits = Bits << 8 | Bytes[Byte];
        return static_cast<T>(Bits);
    }

    std::string Text() {
        const auto Length = Number<std::uint32_t>();
        // Take checks the length against the bytes left before the string is built, so a false
        // length fails without a huge allocation.
        const auto* Bytes = Take(Length);
        return std::string(reinterpret_cast<const char*>(Bytes), Length);
    }

    TLetter Letter() {
        TLetter Letter;
        Letter.Present = Number<std::uint8_t>() != 0;
        Letter.Width = Number<std::uint8_t>();
        Letter.Height = Number<std::uint8_t>();
        // Width and Height are single bytes, so this is at most 255 x 255 codes, whatever the file
        // says.
        Letter.Data.resize(static_cast<std::size_t>(Letter.Width) * Letter.Height);
        const std::size_t RowBytes = RowBytesOf(Letter.Width);
        DecodeGlyph(Take(RowBytes * Letter.Height), Letter);
        return Letter;
    }

    bool AtEnd() const { return At == Size; }

    [[noreturn]] void Fail(const std::string& Reason) const {
        throw EFontError("Cannot recover from \"" + Name + "\". " + Reason);
    }

private:
    const std::uint8_t* Take(std::size_t Count) {
        // At never passes Size, so the subtraction cannot wrap, whereas At + Count could. With 10
        // of 16 bytes taken, asking for 7 fails.
        if (Count > Size - At)
            Fail("Its record ends too early.");
        const std::uint8_t* Bytes = Data + At;
        At += Count;
        return Bytes;
    }

    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t At = 0;
    const std::string& Name;
};

// The widths and offsets are written without a count, and each number takes the size of its
// declared type. ReadFields spells those types out, so a change to TFontFields has to be made
// there too.
void WriteFields(TRecordWriter& Out, const TFontFields& Fields) {
    Out.Number(Fields.Height);
    Out.Number(Fields.MaxWidth);
    for (const std::uint8_t Width : Fields.Widths)
        Out.Number(Width);
    for (const std::uint16_t Offset : Fields.Offsets)
        Out.Number(Offset);
    Out.Number(Fields.NominalSize);
    Out.Number(Fields.CodesPerGlyph);
    Out.Number(Fields.GlyphCount);
    Out.Number(static_cast<std::uint8_t>(Fields.Loaded));
}

TFontFields ReadFields(TRecordReader& In) {
    TFontFields Fields;
    Fields.Height = In.Number<std::uint8_t>();
    Fields.MaxWidth = In.Number<std::uint8_t>();
    for (std::uint8_t& Width : Fields.Widths)
        Width = In.Number<std::uint8_t>();
    for (std::uint16_t& Offset : Fields.Offsets)
        Offset = In.Number<std::uint16_t>();
    Fields.NominalSize = In.Number<std::int32_t>();
    Fields.CodesPerGlyph = In.Number<std::int32_t>();
    Fields.GlyphCount = In.Number<std::uint16_t>();
    Fields.Loaded = In.Number<std::uint8_t>() != 0;
    return Fields;
}

std::vector<std::uint8_t> RecordBytes(const TRecoveryRecord& Record) {
    TRecordWriter Out;
    Out.Text(Record.FileName);
    Out.Number(static_cast<std::uint8_t>(Record.FileIdentity.has_value()));
    // Without an identity a default one is written, so the later fields stand at the same place
    // either way; the flag before it tells the two apart.
    const TFileIdentity Identity = Record.FileIdentity.value_or(TFileIdentity{});
    Out.Number(static_cast<std::uint64_t>(Identity.Size));
    Out.Number(Identity.WrittenNanoseconds);
    Out.Number(Identity.Digest);
    Out.Number(Record.ChangedAt);
    WriteFields(Out, Record.Font);
    for (const TLetter& Letter : Record.Font.Letters)
        Out.Letter(Letter);
    // A member is not moved on return by itself; without std::move the whole buffer would be
    // copied.
    return std::move(Out.Bytes);
}

TRecoveryRecord ReadRecord(TRecordReader& In) {
    TRecoveryRecord Record;
    Record.FileName = In.Text();
    const bool HasIdentity = In.Number<std::uint8_t>() != 0;
    TFileIdentity Identity;
    Identity.Size = In.Number<std::uint64_t>();
    Identity.WrittenNanoseconds = In.Number<std::int64_t>();
    Identity.Digest = In.Number<std::uint64_t>();
    // The identity's fields are read in any case, to get past them, but kept only when the flag
    // was set.
    if (HasIdentity)
        Record.FileIdentity = Identity;
    Record.ChangedAt = In.Number<std::int64_t>();
    SetFieldsOf(Record.Font, ReadFields(In));
    for (TLetter& Letter : Record.Font.Letters)
        Letter = In.Letter();
    // Bytes left over mean that the record was not laid out the way it has just been read.
    if (!In.AtEnd())
        In.Fail("Its record goes on past its end.");
    return Record;
}

} // namespace

std::vector<std::uint8_t> RecoveryBytes(const TRecoveryRecord& Record) {
    // The body is built first because its length and digest stand before it.
    const std::vector<std::uint8_t> Body = RecordBytes(Record);
    TRecordWriter Out;
    Out.Bytes.assign(Signature, Signature + SignatureSize);
    Out.Number(static_cast<std::uint64_t>(Body.size()));
    Out.Number(DigestOfBytes(Body.data(), Body.size()));
    Out.Bytes.insert(Out.Bytes.end(), Body.begin(), Body.end());
    return std::move(Out.Bytes);
}

TRecoveryRecord ReadRecoveryBytes(const std::vector<std::uint8_t>& Bytes, const std::string& Name) {
    // Used only for its Fail, which puts the name in the message.
    TRecordReader Preamble(Bytes.data(), Bytes.size(), Name);
    // The size is compared first, so that memcmp does not read past the end of a short or empty
    // file.
    if (Bytes.size() < SignatureSize || std::memcmp(Bytes.data(), Signature, SignatureSize) != 0)
        Preamble.Fail("It is not a Tessolvane recovery file.");
    // From here on the two numbers can be read, and the subtraction for BodySize cannot wrap.
    if (Bytes.size() < PreambleSize)
        Preamble.Fail("It is cut short.");
    TRecordReader Lengths(Bytes.data() + SignatureSize, 16, Name);
    const auto Length = Lengths.Number<std::uint64_t>();
    const auto Digest = Lengths.Number<std::uint64_t>();
    const std::size_t BodySize = Bytes.size() - PreambleSize;
    // If the preamble promises 500 bytes, 450 present count as cut short and 520 as damaged. The
    // digest is worked out only when the lengths agree.
    if (Length > BodySize)
        Preamble.Fail("It is cut short.");
    if (Length < BodySize || Digest != DigestOfBytes(Bytes.data() + PreambleSize, BodySize))
        Preamble.Fail("It is damaged: its bytes are not the ones written.");
    TRecordReader Body(Bytes.data() + PreambleSize, BodySize, Name);
    return ReadRecord(Body);
}

void WriteRecoveryFile(const std::string& FileName, const TRecoveryRecord& Record) {
    const std::vector<std::uint8_t> Bytes = RecoveryBytes(Record);
    ReplaceFile(FileName, Bytes.data(), Bytes.size(), "recovery file", nullptr);
}

TRecoveryRecord ReadRecoveryFile(const std::string& FileName) {
    std::vector<std::uint8_t> Bytes;
    {
        TFileStream Stream(FileName, fmOpenRead);
        const std::int64_t Size = Stream.Size();
        if (Size > LargestRecovery)
            throw EFontError("Cannot recover from \"" + FileName +
                             "\". It is far larger than any recovery file.");
        Bytes.resize(static_cast<std::size_t>(Size));
        // Keeps only what was really read. If the file shrank after its size was taken, the length
        // check then reports it as cut short.
        Bytes.resize(Stream.Read(Bytes.data(), Bytes.size()));
    }
    return ReadRecoveryBytes(Bytes, FileName);
}
