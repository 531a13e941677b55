import QtQuick3D

// One of a surface's textures.
Texture {
    function show(pixels, wrapU, wrapV, isSmooth, hasMipmaps) {
        // In the order of the scene's Texture::Wrap.
        const tilings = [Texture.Repeat, Texture.ClampToEdge, Texture.MirroredRepeat]
        textureData = pixels
        tilingModeHorizontal = tilings[wrapU]
        tilingModeVertical = tilings[wrapV]
        magFilter = isSmooth ? Texture.Linear : Texture.Nearest
        generateMipmaps = hasMipmaps
        // Blending two levels would double the cost of every sample.
        mipFilter = hasMipmaps ? Texture.Nearest : Texture.None
    }
}
