// Loads a USDZ file with three.js's USDZLoader and prints what it found as JSON:
// node check-usdz.mjs <file.usdz>
import { readFileSync } from 'node:fs';
import { USDZLoader } from 'three/examples/jsm/loaders/USDZLoader.js';

const data = readFileSync(process.argv[2]);
const buffer = data.buffer.slice(data.byteOffset, data.byteOffset + data.byteLength);
const group = new USDZLoader().parse(buffer);
const meshes = [];
group.traverse((object) => {
  if (object.isMesh) {
    const geometry = object.geometry;
    meshes.push({
      vertices: geometry.attributes.position ? geometry.attributes.position.count : 0,
      normals: geometry.attributes.normal ? geometry.attributes.normal.count : 0,
      indices: geometry.index ? geometry.index.count : 0,
      color: object.material && object.material.color ? object.material.color.toArray() : null,
      roughness: object.material ? object.material.roughness : null,
      metalness: object.material ? object.material.metalness : null,
    });
  }
});
console.log(JSON.stringify({ meshes }));
