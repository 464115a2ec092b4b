-- Reads a BMFont as LÖVE does, with love.font.newBMFontRasterizer, and prints the font's height
-- and each glyph of codes 32 to 126 it holds:
--
--     height H
--     char CODE XOFFSET YOFFSET XADVANCE WIDTH HEIGHT PIXELS
--
-- PIXELS is each pixel's red, green, blue and alpha in hexadecimal, row after row, or "-" for a
-- glyph of no pixels.
-- Arguments: the description (.fnt) and its page (.png).
local function Read(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("*a")
    file:close()
    return love.filesystem.newFileData(bytes, path:match("[^/]*$"))
end

function love.load(args)
    local ok, problem = pcall(function()
        local page = love.image.newImageData(Read(args[2]))
        local font = love.font.newBMFontRasterizer(Read(args[1]), {page})
        print("height " .. font:getHeight())
        for code = 32, 126 do
            if font:hasGlyphs(code) then
                local glyph = font:getGlyphData(code)
                local x, y = glyph:getBearing()
                local width, height = glyph:getDimensions()
                local bytes = glyph:getString()
                local pixels = {}
                for at = 1, #bytes do
                    pixels[#pixels + 1] = string.format("%02x", bytes:byte(at))
                end
                print(string.format("char %d %d %d %d %d %d %s", code, x, y, glyph:getAdvance(),
                                    width, height, #pixels > 0 and table.concat(pixels) or "-"))
            end
        end
    end)
    if not ok then
        io.stderr:write(tostring(problem) .. "\n")
    end
    io.stdout:flush()
    os.exit(ok and 0 or 1)
end
