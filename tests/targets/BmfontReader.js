// Reads a BMFont as the game engines' web ports do: the description with parse-bmfont-ascii or
// parse-bmfont-xml, its page with pngjs. Prints the fields the engines need, then each glyph's
// rectangle as its alpha values (the colour too with "colours"), one line a glyph:
//   char ID XOFFSET YOFFSET XADVANCE WIDTH HEIGHT PIXELS
// where PIXELS is two hex digits of alpha a pixel, row by row ("-" for none).
// Usage: node BmfontReader.js MODULES FONT.fnt|FONT.xml [colours]
const path = require('path');
const fs = require('fs');
const modules = process.argv[2];
const file = process.argv[3];
const colours = process.argv[4] === 'colours';
const parse = require(path.join(modules, file.endsWith('.xml') ? 'parse-bmfont-xml' : 'parse-bmfont-ascii'));
const { PNG } = require(path.join(modules, 'pngjs'));

const font = parse(fs.readFileSync(file, 'utf8'));
const page = PNG.sync.read(fs.readFileSync(path.join(path.dirname(file), font.pages[0])));
const { info, common } = font;
console.log(`info unicode=${info.unicode} padding=${info.padding.join(',')} spacing=${info.spacing.join(',')}`);
console.log(`common lineHeight=${common.lineHeight} base=${common.base} scaleW=${common.scaleW} ` +
            `scaleH=${common.scaleH} pages=${common.pages} packed=${common.packed}`);
console.log(`page ${page.width}x${page.height} ${font.pages.length}`);
console.log(`kernings ${font.kernings.length}`);
for (const char of font.chars) {
  let pixels = '';
  for (let y = 0; y < char.height; ++y)
    for (let x = 0; x < char.width; ++x) {
      const at = ((char.y + y) * page.width + char.x + x) * 4;
      const channels = colours ? [0, 1, 2, 3] : [3];
      for (const channel of channels)
        pixels += page.data[at + channel].toString(16).padStart(2, '0');
    }
  console.log(`char ${char.id} ${char.xoffset} ${char.yoffset} ${char.xadvance} ` +
              `${char.width} ${char.height} ${char.x} ${char.y} ${char.chnl} ${pixels || '-'}`);
}
