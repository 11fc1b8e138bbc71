// Converts geo-tz's time zone boundaries (a quadtree index in JSON and geobuf
// polygons per leaf) into timezones.tstz, the file TimezoneFinder maps, and
// writes border-samples.txt: random land points near zone borders with the
// zone the original polygons give, for the agreement check.
//   node build-tzdata.cjs NPM_PREFIX OUT.tstz OUT-samples.txt
'use strict';
const fs = require('fs');
const path = require('path');
const [prefix, outFile, samplesFile] = process.argv.slice(2);
const modules = path.join(prefix, 'node_modules');
const Pbf = require(path.join(modules, 'pbf'));
const geobuf = require(path.join(modules, 'geobuf'));
const data = path.join(modules, 'geo-tz', 'data');
const index = JSON.parse(fs.readFileSync(path.join(data, 'timezones-1970.geojson.index.json'), 'utf8'));
const dat = fs.readFileSync(path.join(data, 'timezones-1970.geojson.geo.dat'));

// The root box and its halving, as the index was built.
const ROOT = { top: 89.9999, bottom: -89.9999, left: -179.9999, right: 179.9999 };
const zones = index.timezones.slice();
const zoneIndex = new Map(zones.map((z, i) => [z, i]));
function zoneId(name) {
    if (!zoneIndex.has(name)) { zoneIndex.set(name, zones.length); zones.push(name); }
    return zoneIndex.get(name);
}

const nodes = [];       // u32 per node
const blobs = [];       // piece data chunks
let blobSize = 0;
const mixedLeaves = []; // {box, features} for the samples
const Q = 65535;

function quant(v, lo, hi) { return Math.max(0, Math.min(Q, Math.round((v - lo) / (hi - lo) * Q))); }

function encodeLeaf(box, fc) {
    const parts = [];
    const head = Buffer.alloc(2); head.writeUInt16LE(fc.features.length); parts.push(head);
    for (const f of fc.features) {
        const polys = f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates;
        const fh = Buffer.alloc(4); fh.writeUInt16LE(zoneId(f.properties.tzid), 0); fh.writeUInt16LE(polys.length, 2); parts.push(fh);
        for (const rings of polys) {
            const ph = Buffer.alloc(2); ph.writeUInt16LE(rings.length); parts.push(ph);
            for (const ring of rings) {
                const rb = Buffer.alloc(4 + 4 * ring.length);
                rb.writeUInt32LE(ring.length, 0);
                ring.forEach(([lon, lat], i) => {
                    rb.writeUInt16LE(quant(lon, box.left, box.right), 4 + 4 * i);
                    rb.writeUInt16LE(quant(lat, box.bottom, box.top), 6 + 4 * i);
                });
                parts.push(rb);
            }
        }
    }
    const buf = Buffer.concat(parts);
    const offset = blobSize;
    blobs.push(buf); blobSize += buf.length;
    return offset;
}

function isLeafBlob(n) { return n && typeof n === 'object' && !Array.isArray(n) && n.pos !== undefined; }

// Breadth-first: the four children of a node are consecutive.
const queue = [{ node: index.lookup, box: ROOT, slot: 0 }];
nodes.push(0);
while (queue.length) {
    const { node, box, slot } = queue.shift();
    if (node === undefined || node === null) { nodes[slot] = 0; continue; }
    if (Array.isArray(node)) { nodes[slot] = (0x40000000 | node[0]) >>> 0; continue; }
    if (isLeafBlob(node)) {
        const fc = geobuf.decode(new Pbf(dat.subarray(node.pos, node.pos + node.len)));
        const offset = encodeLeaf(box, fc);
        if (offset >= 0x40000000) throw new Error('piece data too large');
        nodes[slot] = (0xC0000000 | offset) >>> 0;
        mixedLeaves.push({ box, fc });
        continue;
    }
    const first = nodes.length;
    nodes[slot] = (0x80000000 | first) >>> 0;
    const midLat = (box.top + box.bottom) / 2, midLon = (box.left + box.right) / 2;
    const kids = [
        ['a', { top: box.top, bottom: midLat, left: midLon, right: box.right }],
        ['b', { top: box.top, bottom: midLat, left: box.left, right: midLon }],
        ['c', { top: midLat, bottom: box.bottom, left: box.left, right: midLon }],
        ['d', { top: midLat, bottom: box.bottom, left: midLon, right: box.right }],
    ];
    for (const [k, b] of kids) { nodes.push(0); queue.push({ node: node[k], box: b, slot: nodes.length - 1 }); }
}

const names = Buffer.concat(zones.map((z) => {
    const s = Buffer.from(z, 'utf8'); const l = Buffer.alloc(2); l.writeUInt16LE(s.length); return Buffer.concat([l, s]);
}));
const pad = Buffer.alloc((4 - (names.length % 4)) % 4);
const header = Buffer.alloc(64);
header.write('TSKYTZ1\n', 0, 'latin1');
header.writeUInt32LE(1, 8);
header.writeUInt32LE(zones.length, 12);
header.writeUInt32LE(nodes.length, 16);
header.writeUInt32LE(names.length + pad.length, 20);
header.writeDoubleLE(ROOT.top, 24); header.writeDoubleLE(ROOT.bottom, 32);
header.writeDoubleLE(ROOT.left, 40); header.writeDoubleLE(ROOT.right, 48);
header.writeBigUInt64LE(BigInt(blobSize), 56);
const nodeBuf = Buffer.alloc(4 * nodes.length);
nodes.forEach((v, i) => nodeBuf.writeUInt32LE(v, 4 * i));
const tmp = outFile + '.part';
fs.writeFileSync(tmp, Buffer.concat([header, names, pad, nodeBuf, ...blobs]));
fs.renameSync(tmp, outFile);

// Samples: a seeded generator, so every build checks the same points.
let seed = 20261225;
function rnd() { seed = (Math.imul(seed, 1103515245) + 12345) >>> 0; return seed / 4294967296; }
function inRings(lon, lat, rings) {
    let inside = false;
    for (const ring of rings) {
        for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
            const [xi, yi] = ring[i], [xj, yj] = ring[j];
            if ((yi > lat) !== (yj > lat) && lon < (xj - xi) * (lat - yi) / (yj - yi) + xi) inside = !inside;
        }
    }
    return inside;
}
function zoneOf(leaf, lon, lat) {
    for (const f of leaf.fc.features) {
        const polys = f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates;
        for (const rings of polys) if (inRings(lon, lat, rings)) return f.properties.tzid;
    }
    return null;
}
const lines = [];
let tries = 0;
while (lines.length < 20000 && tries < 2000000) {
    ++tries;
    const leaf = mixedLeaves[Math.floor(rnd() * mixedLeaves.length)];
    // Near a border: jitter (up to about 2 km) around a random boundary vertex.
    const f = leaf.fc.features[Math.floor(rnd() * leaf.fc.features.length)];
    const polys = f.geometry.type === 'Polygon' ? [f.geometry.coordinates] : f.geometry.coordinates;
    const ring = polys[Math.floor(rnd() * polys.length)][0];
    const [vx, vy] = ring[Math.floor(rnd() * ring.length)];
    const lon = vx + (rnd() - 0.5) * 0.04, lat = vy + (rnd() - 0.5) * 0.04;
    const b = leaf.box;
    if (lon <= b.left || lon >= b.right || lat <= b.bottom || lat >= b.top) continue;
    const zone = zoneOf(leaf, lon, lat);
    if (!zone || zone.startsWith('Etc/')) continue; // land only
    lines.push(`${lat.toFixed(6)} ${lon.toFixed(6)} ${zone}`);
}
fs.writeFileSync(samplesFile, lines.join('\n') + '\n');
console.log(`timezones.tstz: ${zones.length} zones, ${nodes.length} nodes, ${blobSize} bytes of boundaries; ${lines.length} border samples`);
