-- Reads a LÖVE image font as LÖVE does, with love.font.newImageRasterizer over the strip, the glyph
-- string and the extra spacing, and prints the font's height and each glyph of the string:
--
--     height H
--     char CODE ADVANCE WIDTH HEIGHT PIXELS
--
-- PIXELS is each pixel's red, green, blue and alpha in hexadecimal, row after row, or "-" for a
-- glyph of no pixels.
-- Arguments: the strip (.png), the file of its glyph string (its first line), the extra spacing.
local function Read(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    return bytes
end

function love.load(args)
    local ok, problem = pcall(function()
        local strip = love.image.newImageData(love.filesystem.newFileData(Read(args[1]), "strip.png"))
        local glyphs = Read(args[2]):match("^[^\n]*")
        local font = love.font.newImageRasterizer(strip, glyphs, tonumber(args[3]))
        print("height " .. font:getHeight())
        for _, code in require("utf8").codes(glyphs) do
            local glyph = font:getGlyphData(code)
            local width, height = glyph:getDimensions()
            local bytes = glyph:getString()
            local pixels = {}
            for at = 1, #bytes do
                pixels[#pixels + 1] = string.format("%02x", bytes:byte(at))
            end
            print(string.format("char %d %d %d %d %s", code, glyph:getAdvance(), width, height,
                                #pixels > 0 and table.concat(pixels) or "-"))
        end
    end)
    if not ok then
        io.stderr:write(tostring(problem) .. "\n")
    end
    io.stdout:flush()
    os.exit(ok and 0 or 1)
end
