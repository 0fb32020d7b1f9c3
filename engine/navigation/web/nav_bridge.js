// The web build's bridge to Recast and Detour compiled to WebAssembly (the
// npm package @recast-navigation/wasm): builds a navigation mesh with the
// same steps and numbers as the desktop's nav_mesh_build.cpp and answers the
// same queries as its nav_mesh.cpp. The page (or the node runner) loads that
// module before the game starts and leaves it in globalThis.pawdoRecast.
// Meshes live here under a number the C++ side keeps.
mergeInto(LibraryManager.library, {
  $PawdoNav: {
    meshes: {},  // by number
    next: 1,
    kSnapReach: [3, 6, 3],  // how far from the mesh a path's ends may be
    kMaxSearchNodes: 4096,
    kMaxPathPolygons: 512,
    kWalkableFlag: 1,
    kFailure: 0x80000000,
    kPartialResult: 1 << 6,
    recast: function () {
      var R = globalThis.pawdoRecast;
      if (!R) throw new Error('navigation: the Recast module (globalThis.pawdoRecast) was not loaded');
      return R;
    },
    failed: function (status) { return (status & PawdoNav.kFailure) !== 0; },
    floats: function (R, from, count) {
      var array = new R.FloatArray();
      array.resize(count);
      R.HEAPF32.set(HEAPF32.subarray(from >> 2, (from >> 2) + count), array.getDataPointer() >> 2);
      return array;
    },
    ints: function (R, from, count) {
      var array = new R.IntArray();
      array.resize(count);
      R.HEAP32.set(HEAP32.subarray(from >> 2, (from >> 2) + count), array.getDataPointer() >> 2);
      return array;
    },
    bytes: function (R, count, value) {
      var array = new R.UnsignedCharArray();
      array.resize(count);
      R.HEAPU8.fill(value, array.getDataPointer(), array.getDataPointer() + count);
      return array;
    },
    // Scenery triangles marked walkable by their slope, then one triangle
    // per voxel column of the upright solids, walkable on top.
    voxelise: function (R, recast, ctx, cfg, solid, scenery, columns) {
      if (scenery.count > 0) {
        var verts = PawdoNav.floats(R, scenery.vertices, scenery.vertexCount * 3);
        var tris = PawdoNav.ints(R, scenery.triangles, scenery.count * 3);
        var areas = PawdoNav.bytes(R, scenery.count, recast.NULL_AREA);
        recast.markWalkableTriangles(ctx, cfg.slope, verts, scenery.vertexCount, tris, scenery.count, areas);
        var ok = recast.rasterizeTriangles(ctx, verts, scenery.vertexCount, tris, areas, scenery.count, solid, cfg.climb);
        verts.free(); tris.free(); areas.free();
        R.destroy(verts); R.destroy(tris); R.destroy(areas);
        if (!ok) return false;
      }
      if (columns.count > 0) {
        var n = columns.count;
        var cverts = PawdoNav.floats(R, columns.vertices, n * 9);
        var ctris = new R.IntArray();
        ctris.resize(n * 3);
        var at = ctris.getDataPointer() >> 2;
        for (var i = 0; i < n * 3; ++i) R.HEAP32[at + i] = i;
        var careas = PawdoNav.bytes(R, n, recast.WALKABLE_AREA);
        var cok = recast.rasterizeTriangles(ctx, cverts, n * 3, ctris, careas, n, solid, cfg.climb);
        cverts.free(); ctris.free(); careas.free();
        R.destroy(cverts); R.destroy(ctris); R.destroy(careas);
        if (!cok) return false;
      }
      return true;
    },
    config: function (from) {
      var c = HEAPF32.subarray(from >> 2, (from >> 2) + 24);
      return {
        bmin: [c[0], c[1], c[2]], bmax: [c[3], c[4], c[5]], cs: c[6], ch: c[7], slope: c[8],
        height: c[9] | 0, climb: c[10] | 0, radius: c[11] | 0, maxEdgeLen: c[12] | 0, maxError: c[13],
        minRegionArea: c[14] | 0, mergeRegionArea: c[15] | 0, nvp: c[16] | 0, detailSampleDist: c[17],
        detailSampleMaxError: c[18], width: c[19] | 0, depth: c[20] | 0, agentHeight: c[21],
        agentRadius: c[22], agentClimb: c[23]
      };
    },
    // The steps of the desktop's build, in its order; returns the Detour mesh or a reason.
    build: function (scenery, columns, cfg) {
      var R = PawdoNav.recast();
      var recast = new R.Recast();
      var ctx = new R.rcContext();
      var made = [];
      var keep = function (object) { made.push(object); return object; };
      try {
        var solid = recast.allocHeightfield();
        if (!recast.createHeightfield(ctx, solid, cfg.width, cfg.depth, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
          return 'cannot make the voxel grid';
        made.push(function () { recast.freeHeightfield(solid); });
        if (!PawdoNav.voxelise(R, recast, ctx, cfg, solid, scenery, columns)) return 'cannot voxelise the scenery';
        recast.filterLowHangingWalkableObstacles(ctx, cfg.climb, solid);
        recast.filterLedgeSpans(ctx, cfg.height, cfg.climb, solid);
        recast.filterWalkableLowHeightSpans(ctx, cfg.height, solid);

        var open = recast.allocCompactHeightfield();
        made.push(function () { recast.freeCompactHeightfield(open); });
        if (!recast.buildCompactHeightfield(ctx, cfg.height, cfg.climb, solid, open) ||
            (cfg.radius > 0 && !recast.erodeWalkableArea(ctx, cfg.radius, open)))
          return 'cannot find the walkable space';
        if (!recast.buildDistanceField(ctx, open) ||
            !recast.buildRegions(ctx, open, 0, cfg.minRegionArea, cfg.mergeRegionArea))
          return 'cannot split the walkable space into regions';
        var contours = recast.allocContourSet();
        made.push(function () { recast.freeContourSet(contours); });
        var kTessWallEdges = 1;  // Recast's default contour flags
        if (!recast.buildContours(ctx, open, cfg.maxError, cfg.maxEdgeLen, contours, kTessWallEdges))
          return 'cannot trace the walkable regions';
        var mesh = recast.allocPolyMesh();
        made.push(function () { recast.freePolyMesh(mesh); });
        var detail = recast.allocPolyMeshDetail();
        made.push(function () { recast.freePolyMeshDetail(detail); });
        if (!recast.buildPolyMesh(ctx, contours, cfg.nvp, mesh) ||
            !recast.buildPolyMeshDetail(ctx, mesh, open, cfg.detailSampleDist, cfg.detailSampleMaxError, detail))
          return 'cannot make polygons of the walkable regions';
        var polygons = mesh.get_npolys();
        if (polygons === 0) return 'no ground is wide and clear enough for an agent';
        for (var i = 0; i < polygons; ++i)
          mesh.set_flags(i, mesh.get_areas(i) === recast.WALKABLE_AREA ? PawdoNav.kWalkableFlag : 0);
        return PawdoNav.pack(R, cfg, mesh, detail, polygons, keep);
      } finally {
        for (var j = made.length - 1; j >= 0; --j) {
          if (typeof made[j] === 'function') made[j](); else R.destroy(made[j]);
        }
        R.destroy(ctx);
        R.destroy(recast);
      }
    },
    pack: function (R, cfg, mesh, detail, polygons, keep) {
      var params = keep(new R.dtNavMeshCreateParams());
      var builder = keep(new R.DetourNavMeshBuilder());
      builder.setPolyMeshCreateParams(params, mesh);
      builder.setPolyMeshDetailCreateParams(params, detail);
      params.set_walkableHeight(cfg.agentHeight);
      params.set_walkableRadius(cfg.agentRadius);
      params.set_walkableClimb(cfg.agentClimb);
      for (var k = 0; k < 3; ++k) {
        params.set_bmin(k, mesh.get_bmin(k));
        params.set_bmax(k, mesh.get_bmax(k));
      }
      params.set_cs(cfg.cs);
      params.set_ch(cfg.ch);
      params.set_buildBvTree(true);
      var result = builder.createNavMeshData(params);
      if (!result.success) return 'cannot pack the polygons for Detour';
      var navMesh = new R.NavMesh();
      if (!navMesh.initSolo(result.navMeshData)) {
        navMesh.destroy();
        return 'Detour refused the navigation mesh';
      }
      var query = new R.NavMeshQuery();
      if (PawdoNav.failed(query.init(navMesh, PawdoNav.kMaxSearchNodes))) {
        query.destroy();
        navMesh.destroy();
        return 'cannot set up path queries';
      }
      return {
        navMesh: navMesh, query: query, filter: new R.dtQueryFilter(), polygons: polygons,
        corridor: new R.UnsignedIntArray(), points: new R.FloatArray(), flags: new R.UnsignedCharArray(),
        refs: new R.UnsignedIntArray(), count: new R.IntRef(), ref: new R.UnsignedIntRef(),
        near: new R.Vec3(), over: new R.BoolRef(), height: new R.FloatRef()
      };
    },
    // The nearest polygon and the point on it ([ref, [x, y, z]]), or ref 0.
    snap: function (m, point) {
      var status = m.query.findNearestPoly(point, PawdoNav.kSnapReach, m.filter, m.ref, m.near, m.over);
      if (PawdoNav.failed(status)) return [0, null];
      var ref = m.ref.value;
      return [ref, ref ? [m.near.x, m.near.y, m.near.z] : null];
    },
    path: function (m, from, to) {
      var start = PawdoNav.snap(m, from);
      var end = PawdoNav.snap(m, to);
      if (!start[0] || !end[0]) return null;
      var status = m.query.findPath(start[0], end[0], start[1], end[1], m.filter, m.corridor, PawdoNav.kMaxPathPolygons);
      var size = m.corridor.size;
      if (PawdoNav.failed(status) || size === 0) return null;
      var last = m.corridor.get(size - 1);
      var partial = (status & PawdoNav.kPartialResult) !== 0 || last !== end[0];
      var endPoint = end[1];
      if (partial) {
        // The end is out of reach: aim for the closest point of the last polygon reached.
        m.query.closestPointOnPoly(last, endPoint, m.near, m.over);
        endPoint = [m.near.x, m.near.y, m.near.z];
      }
      return {start: start[1], end: endPoint, partial: partial};
    }
  },

  pawdo_nav_build__deps: ['$PawdoNav'],
  pawdo_nav_build: function (vertices, vertexCount, triangles, triangleCount, columns, columnCount, config,
                             error, errorSize) {
    var built;
    try {
      built = PawdoNav.build({vertices: vertices, vertexCount: vertexCount, triangles: triangles, count: triangleCount},
                             {vertices: columns, count: columnCount}, PawdoNav.config(config));
    } catch (e) {
      built = 'the navigation module failed: ' + e.message;
    }
    if (typeof built === 'string') {
      stringToUTF8(built, error, errorSize);
      return 0;
    }
    var id = PawdoNav.next++;
    PawdoNav.meshes[id] = built;
    return id;
  },

  pawdo_nav_polygons__deps: ['$PawdoNav'],
  pawdo_nav_polygons: function (id) { return PawdoNav.meshes[id].polygons; },

  pawdo_nav_nearest__deps: ['$PawdoNav'],
  pawdo_nav_nearest: function (id, point, onMesh) {
    var m = PawdoNav.meshes[id];
    var at = point >> 2;
    var found = PawdoNav.snap(m, [HEAPF32[at], HEAPF32[at + 1], HEAPF32[at + 2]]);
    if (!found[0]) return 0;
    HEAPF32.set(found[1], onMesh >> 2);
    return 1;
  },

  pawdo_nav_find_path__deps: ['$PawdoNav'],
  pawdo_nav_find_path: function (id, from, to, corners, maxCorners, partial) {
    var m = PawdoNav.meshes[id];
    var f = from >> 2, t = to >> 2;
    HEAP32[partial >> 2] = 0;
    var way = PawdoNav.path(m, [HEAPF32[f], HEAPF32[f + 1], HEAPF32[f + 2]], [HEAPF32[t], HEAPF32[t + 1], HEAPF32[t + 2]]);
    if (!way) return 0;
    var status = m.query.findStraightPath(way.start, way.end, m.corridor, m.points, m.flags, m.refs, m.count,
                                          maxCorners, 0);
    if (PawdoNav.failed(status)) return 0;
    var count = m.count.value;
    for (var i = 0; i < count; ++i) {
      var corner = [m.points.get(i * 3), m.points.get(i * 3 + 1), m.points.get(i * 3 + 2)];
      // Polygon corners sit on the voxel grid; the detail mesh knows the ground's true height.
      var ref = m.refs.get(i);
      if (ref && !PawdoNav.failed(m.query.getPolyHeight(ref, corner, m.height))) corner[1] = m.height.value;
      HEAPF32.set(corner, (corners >> 2) + i * 3);
    }
    HEAP32[partial >> 2] = way.partial ? 1 : 0;
    return count;
  },

  pawdo_nav_free__deps: ['$PawdoNav'],
  pawdo_nav_free: function (id) {
    var m = PawdoNav.meshes[id];
    if (!m) return;
    delete PawdoNav.meshes[id];
    var R = PawdoNav.recast();
    m.query.destroy();
    m.navMesh.destroy();
    [m.filter, m.corridor, m.points, m.flags, m.refs, m.count, m.ref, m.near, m.over, m.height].forEach(function (o) {
      if (o.free) o.free();
      R.destroy(o);
    });
  }
});
