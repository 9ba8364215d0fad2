// Node.js side of the icon painter (linked with --js-library): PNG files through Node's zlib.
mergeInto(LibraryManager.library, {
  // Writes width x height straight RGBA pixels as a PNG file; returns 1 on success.
  crateswitch_write_png: function (width, height, pixels, fileText) {
    var fs = require('fs');
    var zlib = require('zlib');
    var rowBytes = width * 4 + 1;
    var rows = Buffer.alloc(rowBytes * height);
    for (var y = 0; y < height; y++) {
      rows[y * rowBytes] = 0; // no filter
      Buffer.from(HEAPU8.subarray(pixels + y * width * 4, pixels + (y + 1) * width * 4)).copy(rows, y * rowBytes + 1);
    }
    var table = [];
    for (var n = 0; n < 256; n++) {
      var c = n;
      for (var k = 0; k < 8; k++)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table.push(c >>> 0);
    }
    var crc = function (bytes) {
      var c = 0xffffffff;
      for (var i = 0; i < bytes.length; i++)
        c = table[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
      return (c ^ 0xffffffff) >>> 0;
    };
    var chunk = function (type, data) {
      var head = Buffer.alloc(8);
      head.writeUInt32BE(data.length, 0);
      head.write(type, 4, 'latin1');
      var tail = Buffer.alloc(4);
      tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
      return Buffer.concat([head, data, tail]);
    };
    var header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
    var png = Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                             chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
    try {
      fs.writeFileSync(UTF8ToString(fileText), png);
      return 1;
    } catch (e) {
      err(String(e));
      return 0;
    }
  },
});
